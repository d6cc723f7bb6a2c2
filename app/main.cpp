// main.cpp: the vobi program: reads the command line and starts the host.
#include <cstdio>
#include <string>
#include <vector>

#include "app/application_factory.hpp"
#include "engine/host/demo_application.hpp"
#include "engine/host/options.hpp"
#include "engine/platform/sdl/sdl_host.hpp"

// Turns the arguments and the environment into options, then returns whatever exit code the host
// gives. Arguments that do not parse print the error and the usage to stderr and return 2; help
// prints to stdout and returns 0. Only a factory reaches runHost, so no application is built here.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::OptionsResult parsed = engine::parseOptions(args, engine::OptionEnvironment::current());
  if (!parsed.options) {
    std::fprintf(stderr, "vobi: %s\n%s", parsed.error.c_str(), engine::usageText().c_str());
    return 2;
  }
  const engine::Options& options = *parsed.options;
  if (options.help) {
    std::printf("%s", engine::usageText().c_str());
    return 0;
  }
  engine::ApplicationFactory factory = options.demo
                                           ? engine::ApplicationFactory(engine::makeDemoApplication)
                                           : engine::ApplicationFactory(app::makeGameApplication);
  return engine::runHost(options, factory);
}
