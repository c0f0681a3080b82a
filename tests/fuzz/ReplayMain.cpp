// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Replays kept inputs through a fuzz target's entry points, built with the normal compiler (no
// libFuzzer): an input that once found a fault fails the test suite if the fault comes back.
//   replay_<target> <file or folder>...    folders: every file in them, in name order
// A target that keeps state from one input to the next (the window target reuses its window) tells
// what the last input did; each input then runs twice in a row, and the second run must do what the
// first did: what the first left behind must not change what the next input does.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) __attribute__((weak));
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
// What the last input did, as text.
extern "C" const char* FuzzReplayOutcome() __attribute__((weak));

namespace {

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> Result;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Result.push_back(Line);
  return Result;
}

// The first line where two outcomes differ.
std::string FirstDifference(const std::string& A, const std::string& B) {
  const std::vector<std::string> LinesA = Lines(A), LinesB = Lines(B);
  std::size_t I = 0;
  while (I < LinesA.size() && I < LinesB.size() && LinesA[I] == LinesB[I]) ++I;
  return "  first:  " + (I < LinesA.size() ? LinesA[I] : "(nothing)") +
         "\n  second: " + (I < LinesB.size() ? LinesB[I] : "(nothing)");
}

}  // namespace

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
    const std::vector<std::uint8_t> Data{std::istreambuf_iterator<char>(In),
                                         std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "replay: %s (%zu bytes)\n", Path.filename().c_str(), Data.size());
    LLVMFuzzerTestOneInput(Data.data(), Data.size());
    if (FuzzReplayOutcome == nullptr) continue;
    const std::string First = FuzzReplayOutcome();
    LLVMFuzzerTestOneInput(Data.data(), Data.size());
    const std::string Second = FuzzReplayOutcome();
    if (Second != First) {
      std::fprintf(stderr, "replay: %s did not do the same when run again right after itself:\n%s\n",
                   Path.filename().c_str(), FirstDifference(First, Second).c_str());
      return 1;
    }
  }
  std::fprintf(stderr, "replay: %zu inputs%s, no fault\n", Inputs.size(),
               FuzzReplayOutcome != nullptr ? ", each twice with the same outcome" : "");
  return 0;
}
