// svgfilter: renders, inspects and converts SVG files through the filter's
// entry points.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "tools/svgfilter/report.h"
#include "tools/svgfilter/table_command.h"

int main(int argc, char** argv) {
  CLI::App app{"svgfilter: the SVG file-format filter, driven from the command line"};
  app.set_version_flag("--version", "svgfilter " SVGFILTER_VERSION);
  app.require_subcommand(0, 1);

  // Each command sets what runs once the arguments are parsed.
  std::function<int()> command;

  std::string tableFile;
  CLI::App* table = app.add_subcommand("table", "Read the document and print its element table as JSON");
  table->add_option("FILE", tableFile, "The SVG file")->required();
  table->callback([&] { command = [&] { return svgfilter::tool::runTableCommand(tableFile); }; });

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
  if (!command) {
    std::fputs(app.help().c_str(), stdout);
    return svgfilter::tool::kExitSuccess;
  }
  return command();
}
