// svgfilter: renders, inspects and converts SVG files through the filter's
// entry points.
#include <CLI/CLI.hpp>

#include "tools/svgfilter/report.h"

int main(int argc, char** argv) {
  CLI::App app{"svgfilter: the SVG file-format filter, driven from the command line"};
  app.set_version_flag("--version", "svgfilter " SVGFILTER_VERSION);
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return svgfilter::tool::kExitUsage;
  }
  if (app.get_subcommands().empty()) {
    std::fputs(app.help().c_str(), stdout);
  }
  return svgfilter::tool::kExitSuccess;
}
