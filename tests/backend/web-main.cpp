// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT

// The suite's page takes GoogleTest's arguments from its address, each a parameter of its
// query (PAGE.html?--gtest_filter=Suite.Case), since a page's main() is given none.
#include <gtest/gtest.h>

#include <emscripten.h>

#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

EM_JS(int, pageArgumentsSize, (), {
  return lengthBytesUTF8(ZapovikDriver.pageArguments()) + 1;
});
EM_JS(void, pageArguments, (char* buffer, int size), { stringToUTF8(ZapovikDriver.pageArguments(), buffer, size); });

namespace {
int runSuite() {
  const int size = pageArgumentsSize();
  std::string query(static_cast<std::string::size_type>(size), '\0');
  pageArguments(query.data(), size);
  query.resize(query.size() - 1);

  std::vector<std::string> arguments{"zapovik-web-backend-tests"};
  std::istringstream lines(query);
  for (std::string line; std::getline(lines, line);) {
    arguments.push_back(line);
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  int argc = static_cast<int>(arguments.size());
  testing::InitGoogleTest(&argc, argv.data());
  return RUN_ALL_TESTS();
}
}  // namespace

int main() {
  try {
    return runSuite();
  } catch (const std::exception& error) {
    std::cerr << "zapovik-web-backend-tests: " << error.what() << '\n';
    return 1;
  }
}
