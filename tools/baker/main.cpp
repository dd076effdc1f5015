/*
 * Fills a BakeOptions from the command line, hands it to Bake with standard output for its
 * messages, and turns the result into the exit code.
 */
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "bake.h"
#include "store.h"

int main(int argc, char** argv) try {
    BakeOptions options;
    options.cache = DefaultCacheFolder();
    // The standard lets this be 0 where the number of threads cannot be told.
    options.jobs = std::thread::hardware_concurrency();

    CLI::App app("Bakes the art recipes into sprites. See docs/ART.md.");
    app.add_option("--art", options.art, "Folders of recipes and libraries (default assets/art)");
    app.add_option("--icons", options.icons, "The icon sets (default tools/icons)");
    app.add_option("--cache", options.cache, "Where baked pictures are kept between runs");
    app.add_option("--out", options.out, "The sprite folder to bring up to date; other PNG files in it are deleted");
    app.add_option("--sheets", options.sheets.folder, "Write a contact sheet for each family to this folder");
    app.add_option("--cell", options.sheets.cell, "Pixels for each sprite on a sheet")->check(CLI::Range(32, 2000));
    app.add_flag("--together", options.sheets.together, "Put all families on the same sheets");
    app.add_option("--only", options.only, "Only paths that begin so, or the recipes of files so named");
    app.add_option("-j,--jobs", options.jobs, "Threads to use");
    // The macro returns from main by itself after --help or a bad argument, so Bake does not run
    // then. An option that is not given leaves the default set above.
    CLI11_PARSE(app, argc, argv);

    return Bake(options, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // The handler belongs to the whole function, so a failure while finding the default cache
    // folder also ends here.
    std::cerr << "baker: " << error.what() << "\n";
    return EXIT_FAILURE;
}
