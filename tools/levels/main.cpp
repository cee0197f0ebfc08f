// strandix-levels: solves, checks and paints maps. For authors; no part of the game.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "levels/course_check.h"
#include "levels/level_file.h"
#include "levels/map_check.h"
#include "levels/painter.h"
#include "levels/solver.h"

namespace strandix::authoring {
namespace {

// Writes to stderr so that standard output stays free for results, and returns the exit code so
// that a caller can report and leave in one statement.
int Fail(const std::string& path, std::string_view reason) {
    fmt::print(stderr, "{}: {}\n", path, reason);
    return EXIT_FAILURE;
}

int SolveFile(const std::string& file) {
    const Solution solution = Solve(Graph(LoadLevelFile(file)));
    // Both failing verdicts leave before anything reaches standard output, so a script that reads
    // the JSON gets none of it without a win.
    if (solution.verdict == Verdict::NoWin) return Fail(file, "there is no win");
    if (solution.verdict == Verdict::GaveUp) return Fail(file, "gave up without finding a sure win");
    fmt::print("{{\"moves\":{},\"shortest\":{}}}\n", ToJson(solution.moves), solution.shortest);
    return EXIT_SUCCESS;
}

// Prints the faults. The course as a whole is judged only once every map is sound.
int Judge(const std::vector<MapReport>& reports) {
    std::vector<std::string> faults;
    for (const MapReport& report : reports) {
        for (const std::string& fault : report.faults)
            faults.push_back(fmt::format("map {}: {}", report.map, fault));
    }
    // CheckMap records a fault when there is no win or the solver gives up, so CourseFaults sees
    // only reports that got past the solver.
    if (faults.empty()) faults = CourseFaults(reports);

    // Standard output may be buffered while stderr is not. Flushing first keeps the faults below
    // the table when both go to the same terminal.
    std::fflush(stdout);
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int CheckFolder(const std::string& folder) {
    const std::vector<MapReport> reports = CheckMaps(folder);
    fmt::print("{}", ReportTable(reports));
    return Judge(reports);
}

int ListSolutions(const std::string& folder) {
    const std::vector<MapReport> reports = CheckMaps(folder);
    std::vector<std::string> rows;
    // A map without a win keeps its row, with an empty move list, and Judge then prints the
    // reason.
    for (const MapReport& report : reports)
        rows.push_back(fmt::format("  \"{}\": {}", report.map, ToJson(report.moves)));
    fmt::print("{{\n{}\n}}\n", fmt::join(rows, ",\n"));
    return Judge(reports);
}

int PaintFile(const std::string& file, const Brief& brief) {
    // Progress goes to stderr because the painted level goes to standard output, ready to be
    // redirected into a file. Attempts count from 0, so the first is shown as 1.
    const auto painting = Paint(LoadLevelFile(file), brief, [&](int attempt, const Painting& best) {
        fmt::print(stderr, "try {} of {}: {} moves, {} of them detours, score {:.1f}\n", attempt + 1,
                   brief.tries, best.moves, best.detours, best.score);
    });
    if (!painting) return Fail(file, "no arrangement tried can be won in about that many moves");
    fmt::print("{}", LevelText(painting->level));
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    CLI::App app("Solves, checks and paints Strandix maps.", "strandix-levels");
    app.require_subcommand(1);
    std::string path;
    // All the subcommands store their argument in the same `path`. That works because exactly one
    // of them is required per run.
    const auto addCommand = [&](const char* name, const char* argument, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option(argument, path)->required();
        return command;
    };
    CLI::App* solve = addCommand("solve", "FILE", "Print the shortest win of a map");
    CLI::App* check = addCommand("check", "DIR", "Hold every map to the rules of the course");
    CLI::App* solutions = addCommand("solutions", "DIR", "Print the shortest win of every map");
    CLI::App* paint = addCommand("paint", "FILE", "Rearrange a drawing's dots into a puzzle and print it");

    Brief brief;
    // Being required on the subcommand, this is demanded only when `paint` is the one chosen.
    paint->add_option("--moves", brief.moves, "Length of the shortest win")
        ->required()
        ->check(CLI::Range(1, 99));
    // The default shown in the help text is read from `brief` at this call, so the field must
    // already hold it.
    paint->add_option("--seed", brief.seed, "The same seed paints the same map")->capture_default_str();
    paint->add_option("--tries", brief.tries, "Arrangements to try")->capture_default_str();
    paint->add_flag("--keep-gaps", brief.keepGaps, "Leave the drawing's empty nodes empty");
    // On a parse error or --help the macro returns from Run() with CLI11's exit code, and nothing
    // below is reached.
    CLI11_PARSE(app, argc, argv);

    try {
        // A subcommand tests true if it was given. Paint needs no test, being the only one left.
        if (*solve) return SolveFile(path);
        if (*check) return CheckFolder(path);
        if (*solutions) return ListSolutions(path);
        return PaintFile(path, brief);
    } catch (const std::exception& error) {
        return Fail(path, error.what());
    }
}

}  // namespace
}  // namespace strandix::authoring

int main(int argc, char** argv) {
    try {
        return strandix::authoring::Run(argc, argv);
    } catch (const std::exception& error) {
        // Catches what is thrown outside the inner try block, such as while the options are set
        // up. No path is known to be set by then, so the message carries the program's name.
        return strandix::authoring::Fail("strandix-levels", error.what());
    }
}
