// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Replays kept inputs through a fuzz target's entry points, built with the normal compiler (no
// libFuzzer): an input that once found a fault fails the test suite if the fault comes back.
//   replay_<target> <file or folder>...    folders: every file in them, in name order
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) __attribute__((weak));
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

int main(int Argc, char** Argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> Inputs;
  for (int I = 1; I < Argc; ++I) {
    const fs::path Arg = Argv[I];
    if (!fs::is_directory(Arg)) {
      Inputs.push_back(Arg);
      continue;
    }
    std::vector<fs::path> InFolder;
    for (const fs::directory_entry& E : fs::directory_iterator(Arg))
      if (E.is_regular_file()) InFolder.push_back(E.path());
    std::sort(InFolder.begin(), InFolder.end());
    Inputs.insert(Inputs.end(), InFolder.begin(), InFolder.end());
  }
  if (Inputs.empty()) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&Argc, &Argv);
  for (const fs::path& Path : Inputs) {
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
      std::fprintf(stderr, "replay: cannot read %s\n", Path.c_str());
      return 2;
    }
    const std::vector<std::uint8_t> Data{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "replay: %s (%zu bytes)\n", Path.filename().c_str(), Data.size());
    LLVMFuzzerTestOneInput(Data.data(), Data.size());
  }
  std::fprintf(stderr, "replay: %zu inputs, no fault\n", Inputs.size());
  return 0;
}
