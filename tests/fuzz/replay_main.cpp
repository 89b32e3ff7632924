// Replays a fuzzer's corpus without libFuzzer: every file in the folders (or the files) that are named.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target that is linked with this main, so each program replays one target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (std::filesystem::is_directory(argv[i])) {
      // Subfolders are not entered.
      for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  // A replay of nothing fails, so a wrong set of arguments cannot pass for success.
  if (inputs.empty()) {
    std::cerr << "Name the seed folders or files to replay\n";
    return 2;
  }
  // Directory order is unspecified; sorting makes every run take the inputs in the same order.
  std::ranges::sort(inputs);
  for (const auto& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::cerr << "Cannot read " << path << '\n';
      return 2;
    }
    // Stream buffer iterators keep whitespace, so the target gets the file's exact bytes.
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "Replayed " << inputs.size() << " inputs\n";
}
