#include "components/application.h"
#include "window/Unit1.h"

#include <exception>
#include <iostream>

int main() {
  try {
    TApplication Application(createPlatformBackend(ZAPOVIK_PROGRAM_NAME));
    Application.setRequireDerivedFormResource(true);
    Application.initialize();
    Application.createForm(Form1);
    Application.run();
  } catch (const std::exception& error) {
    std::cerr << ZAPOVIK_PROGRAM_NAME << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
