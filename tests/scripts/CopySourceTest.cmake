# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

# scripts/copy-source in a checkout of its own whose last file (in git's order) is deleted from the
# working tree but still in the index: the copy succeeds, holds the other files, tracked or new, and
# leaves out the deleted one. Arguments: SOURCE_DIR (the project), SCRATCH, GIT.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/checkout/scripts)
file(COPY ${SOURCE_DIR}/scripts/copy-source DESTINATION ${SCRATCH}/checkout/scripts)
file(WRITE ${SCRATCH}/checkout/kept.txt "kept\n")
file(WRITE ${SCRATCH}/checkout/zz-deleted.txt "deleted\n")
set(ENV{HOME} ${SCRATCH})
set(ENV{GIT_CONFIG_NOSYSTEM} 1)

function(Run What)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SCRATCH}/checkout RESULT_VARIABLE Result
                  OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${What} failed (${Result}):\n${Out}\n${Err}")
  endif()
endfunction()

Run("git init" ${GIT} init -q)
Run("git add" ${GIT} add scripts/copy-source kept.txt zz-deleted.txt)
Run("git commit" ${GIT} -c user.name=test -c user.email=test@example.invalid commit -q -m files)
file(REMOVE ${SCRATCH}/checkout/zz-deleted.txt)
file(WRITE ${SCRATCH}/checkout/new.txt "new\n")
Run("scripts/copy-source with its last tracked file deleted" ${SCRATCH}/checkout/scripts/copy-source ${SCRATCH}/copy)

foreach(Expected kept.txt new.txt scripts/copy-source)
  if(NOT EXISTS ${SCRATCH}/copy/${Expected})
    message(FATAL_ERROR "the copy lacks ${Expected}")
  endif()
endforeach()
if(EXISTS ${SCRATCH}/copy/zz-deleted.txt)
  message(FATAL_ERROR "the copy holds the file deleted from the working tree")
endif()
