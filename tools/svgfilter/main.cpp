// svgfilter: renders, inspects and converts SVG files through the filter's
// entry points.
#include <CLI/CLI.hpp>

#include <functional>
#include <string>

#include "tools/svgfilter/convert_command.h"
#include "tools/svgfilter/dump_command.h"
#include "tools/svgfilter/info_command.h"
#include "tools/svgfilter/render_command.h"
#include "tools/svgfilter/report.h"
#include "tools/svgfilter/table_command.h"

namespace {

using namespace svgfilter::tool;

// Each subcommand sets what runs once the arguments are parsed.
using Command = std::function<int()>;

// Binds the arguments straight to the caller's options, so a flag that is not given leaves the
// default in InfoOptions. The default sizing mode of -1 therefore still reaches chosenSizing.
void addInfo(CLI::App& app, InfoOptions& options, Command& command) {
  CLI::App* info = app.add_subcommand("info", "Identify the file and print what fltInfo reports");
  info->add_option("FILE", options.file, "The SVG file")->required();
  // Zero is accepted here, unlike in render, and counts as no width when the sizing mode is
  // chosen.
  info->add_option("--width", options.width, "Wanted width in pixels")->check(CLI::NonNegativeNumber);
  info->add_option("--height", options.height, "Wanted height in pixels")->check(CLI::NonNegativeNumber);
  info->add_option("--sizing", options.sizingMode,
                   "Sizing mode: 0 fit into the size, 1 the size as given, 2 the natural size "
                   "(default: 2 without a size, 0 with one)")
      ->check(CLI::NonNegativeNumber);
  // The callback fires during parsing and only stores the work; main runs it later. The captured
  // references name main's own objects, so they stay valid after this function returns.
  info->callback([&] { command = [&] { return runInfoCommand(options); }; });
}

void addRender(CLI::App& app, RenderOptions& options, Command& command) {
  CLI::App* render = app.add_subcommand("render", "Render SVG files to PNG through fltInfo and fltLoad");
  render->add_option("FILE", options.files, "The SVG files")->required();
  render->add_option("-o,--output", options.output, "The PNG file, or with several files the folder")->required();
  // Must be positive when given; leaving it out keeps the default 0, which renderFile takes as an
  // open side.
  render->add_option("--width", options.width, "Width in pixels (the drawing is fitted)")->check(CLI::PositiveNumber);
  render->add_option("--height", options.height, "Height in pixels (the drawing is fitted)")
      ->check(CLI::PositiveNumber);
  render->callback([&] { command = [&] { return runRenderCommand(options); }; });
}

void addConvert(CLI::App& app, ConvertOptions& options, Command& command) {
  CLI::App* convert = app.add_subcommand("convert", "Load SVG files into a drawing and save them with fltSave");
  convert->add_option("FILE", options.files, "The SVG files")->required();
  convert->add_option("-o,--output", options.output, "The SVG file, or with several files the folder")->required();
  // A flag takes no value: its presence turns imageFiles on.
  convert->add_flag("--image-files", options.imageFiles,
                    "Write raster images as PNG files into a folder beside the output (default: embedded)");
  convert->callback([&] { command = [&] { return runConvertCommand(options); }; });
}

// Serves the subcommands that take a single file and no options, with run as the function to call
// on it.
void addFileCommand(CLI::App& app, const char* name, const char* description, std::string& file, Command& command,
                    int (*run)(const std::string&)) {
  CLI::App* sub = app.add_subcommand(name, description);
  sub->add_option("FILE", file, "The SVG file")->required();
  // run is captured by value because it is a parameter of this function and would be gone when the
  // command runs; file and command refer to objects in main.
  sub->callback([&command, &file, run] { command = [&file, run] { return run(file); }; });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"svgfilter: the SVG file-format filter, driven from the command line"};
  app.set_version_flag("--version", "svgfilter " SVGFILTER_VERSION);
  // At most one subcommand, and none is allowed too, which leaves command empty and leads to the
  // help text below.
  app.require_subcommand(0, 1);

  // The parser and the stored command keep references to these objects, so they have to live until
  // command() has returned.
  Command command;
  InfoOptions info;
  RenderOptions render;
  ConvertOptions convert;
  std::string dumpFile;
  std::string tableFile;
  addInfo(app, info, command);
  addRender(app, render, command);
  addConvert(app, convert, command);
  addFileCommand(app, "dump", "Load the file into a drawing and print the drawing as JSON", dumpFile, command,
                 runDumpCommand);
  addFileCommand(app, "table", "Read the document and print its element table as JSON", tableFile, command,
                 runTableCommand);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests arrive as exceptions derived from ParseError, so they are caught
    // ahead of it; otherwise asking for help would exit as a usage error.
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for the message it prints; its own return code is dropped in favour of kExitUsage.
    app.exit(e);
    return kExitUsage;
  }
  if (!command) {
    std::fputs(app.help().c_str(), stdout);
    return kExitSuccess;
  }
  return command();
}
