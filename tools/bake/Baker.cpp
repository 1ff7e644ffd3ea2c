/*
 * Brings an asset folder up to date with a content folder and redoes only the work whose inputs
 * have changed. BakeFolder lists a task for each asset, removes what the ledger holds but no task
 * makes, and compares recorded hashes with present ones to find the tasks that are due. Those run
 * on several threads, then the late ones run one by one, and the new ledger is written at the end.
 * Workers write only into their own task, so the ledger and the hash cache stay with the calling
 * thread and need no lock.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include "bake/Steps.h"
#include "platform/core/Log.h"

namespace Corvantis::Bake {

namespace {

namespace Files = std::filesystem;

constexpr std::string_view LedgerName = ".ledger";

/// In the ledger, the by-products of an asset are listed with its inputs, below this name.
const FilePath ByProductMark = "+";

/// For each file that an asset was made from, a hash of what it then held.
using Inputs = std::map<FilePath, uint64_t>;
/// By the asset's path within its folder.
using Ledger = std::map<FilePath, Inputs>;

// One asset to make. Step is null for a file that is copied as it is. Used gathers what goes into
// the ledger, and an Error that is still empty after the run means success.
struct Task {
    FilePath Asset;
    FilePath Source;
    const Bake::Step* Step = nullptr;
    Inputs Used;
    std::string Error;
};

std::vector<FilePath> FilesBelow(const FilePath& folder) {
    std::vector<FilePath> files;
    for (const auto& entry : Files::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // The directory iterator promises no order, yet the hash of a folder depends on it.
    std::ranges::sort(files);
    return files;
}

/// 0 for a missing file. A folder counts as all its files.
uint64_t HashOf(const FilePath& path) {
    if (is_directory(path)) {
        uint64_t hash = 0;
        // Order matters here: two files that hash to 5 and 7 give (0 * 31 + 5) * 31 + 7 = 162.
        for (const FilePath& file : FilesBelow(path)) hash = hash * 31 + HashOf(file);
        return hash;
    }
    const std::optional<std::string> bytes = TryReadFile(path);
    return bytes ? std::hash<std::string>()(*bytes) : 0;
}

/// Many assets share inputs; this reads each only once.
class Hashes {
public:
    // Keeps the hash from the first time a path is asked for, so later edits do not show. The map
    // has no lock, so only one thread may call this.
    uint64_t Of(const FilePath& path) {
        const auto [entry, isNew] = _known.try_emplace(path);
        if (isNew) entry->second = HashOf(path);
        return entry->second;
    }

private:
    Inputs _known;
};

/// Goes through a second file, so that an interrupted build never leaves half of one.
void WriteFile(const FilePath& file, std::string_view bytes) {
    create_directories(file.parent_path());
    const FilePath draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    // Closing flushes the last bytes, so only a test after it catches a full disk before the draft
    // replaces the file.
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    rename(draft, file);
}

// Paths are written and read in quotes, so they may hold spaces. A missing ledger gives an empty
// one, and a line that does not parse ends the reading; assets that are not listed are baked
// again.
Ledger ReadLedger(const FilePath& file) {
    Ledger ledger;
    std::ifstream stream(file);
    FilePath asset, input;
    for (uint64_t hash = 0; stream >> asset >> input >> hash;) ledger[asset][input] = hash;
    return ledger;
}

void WriteLedger(const FilePath& file, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [asset, inputs] : ledger) {
        for (const auto& [input, hash] : inputs) text << asset << ' ' << input << ' ' << hash << '\n';
    }
    WriteFile(file, text.str());
}

std::map<FilePath, Task> ListTasks(const Order& order) {
    std::map<FilePath, Task> tasks;
    const auto add = [&](const FilePath& asset, const FilePath& source, const Step* step) {
        // An asset's path must be unique. For example, tree.svg and tree.png in one folder both
        // make tree.png, which stops the build before anything is written.
        const auto [entry, isNew] = tasks.try_emplace(asset, Task{asset, source, step});
        if (isNew) return;
        throw std::runtime_error(
            Format("{0} and {1} make the same asset", entry->second.Source.string(), source.string()));
    };
    for (const FilePath& source : FilesBelow(order.ContentFolder)) {
        FilePath asset = source.lexically_relative(order.ContentFolder);
        const Step* step = FindStep(source);
        // A step without Run, such as that of a palette, gives its source no task. A file without
        // a step keeps its own ending.
        if (!step || step->Run) add(step ? asset.replace_extension(step->AssetEnding) : asset, source, step);
    }
    for (const auto& [asset, source] : order.Imports) add(asset, source, nullptr);
    return tasks;
}

// Turns an entry such as +/Levels/a.png into Levels/a.png below the asset folder, and gives
// nothing for an ordinary input.
std::optional<FilePath> AsByProduct(const FilePath& entry, const Order& order) {
    if (*entry.begin() != ByProductMark) return std::nullopt;
    return order.AssetFolder / entry.lexically_relative(ByProductMark);
}

void RemoveByProducts(const Inputs& inputs, const Order& order) {
    for (const auto& [entry, hash] : inputs) {
        if (const std::optional<FilePath> file = AsByProduct(entry, order)) remove(*file);
    }
}

// Failures end up in the task's Error, because an exception that left a worker thread would end
// the program.
void Run(Task& task, const Order& order) {
    try {
        // Hashed first, so that an edit made while the step runs is noticed the next time.
        task.Used[task.Source] = HashOf(task.Source);
        Job job(order.ContentFolder, task.Source, order.AssetFolder);
        WriteFile(order.AssetFolder / task.Asset, task.Step ? task.Step->Run(job) : job.Read(task.Source));
        for (const auto& [asset, bytes] : job.ByProducts()) {
            WriteFile(order.AssetFolder / asset, bytes);
            // By-products are only checked for being there, so their hash is not used.
            task.Used[ByProductMark / asset] = 0;
        }
        // The source is often among these inputs too; try_emplace then keeps the hash taken before
        // the step ran.
        for (const FilePath& input : job.Inputs()) task.Used.try_emplace(input, HashOf(input));
    } catch (const std::exception& error) {
        task.Error = error.what();
    }
}

void RunAll(const std::vector<Task*>& tasks, const Order& order) {
    // Each worker draws its next index from here, so no task runs twice. Declared before the
    // workers because it must outlive them: their destructors wait for the threads to end.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<size_t>(tasks.size(), std::max(std::thread::hardware_concurrency(), 1u)));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < tasks.size(); i = next++) Run(*tasks[i], order);
        });
    }
}

}

Outcome BakeFolder(const Order& order) {
    std::map<FilePath, Task> tasks = ListTasks(order);
    Ledger ledger = ReadLedger(order.AssetFolder / LedgerName);
    Hashes hashes;
    Outcome outcome;

    // Only what the ledger lists is ever removed, so a mistaken asset folder loses nothing of its own.
    outcome.Removed = static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (tasks.contains(entry.first)) return false;
        remove(order.AssetFolder / entry.first);
        RemoveByProducts(entry.second, order);
        return true;
    }));

    std::vector<Task*> due;
    for (auto& [asset, task] : tasks) {
        // A new asset gets an empty entry here, which lacks the source and so makes the task due.
        const Inputs& inputs = ledger[asset];
        // A missing file hashes to 0, so an input that was absent at the last bake and still is
        // counts as unchanged.
        const auto unchanged = [&](const auto& input) {
            const std::optional<FilePath> byProduct = AsByProduct(input.first, order);
            return byProduct ? exists(*byProduct) : hashes.Of(input.first) == input.second;
        };
        if (inputs.contains(task.Source) && std::ranges::all_of(inputs, unchanged) && exists(order.AssetFolder / asset))
            continue;
        if (task.Step) {
            // The step's code is recorded like any other input, so a change to it makes the step's
            // assets due.
            const FilePath code = FilePath(QUORVEL_BAKER_CODE) / task.Step->CodeFolder;
            task.Used[code] = hashes.Of(code);
        }
        // Done before the run, so that by-products which the step no longer makes do not stay
        // behind.
        RemoveByProducts(inputs, order);
        due.push_back(&task);
    }
    std::vector<Task*> late;
    // Moves the late tasks from one list to the other: the comma expression appends the task and
    // then yields true, which erases it here.
    std::erase_if(due, [&](Task* task) { return task->Step && task->Step->Late && (late.push_back(task), true); });
    RunAll(due, order);
    for (Task* task : late) Run(*task, order);
    due.insert(due.end(), late.begin(), late.end());

    for (const Task* task : due) {
        if (task->Error.empty()) {
            // Replaces the whole entry, so inputs that are no longer read drop out.
            ledger[task->Asset] = task->Used;
            ++outcome.Baked;
        } else {
            Log::Error("{0}: {1}", task->Source.string(), task->Error);
            // Without an entry the asset is due again at the next build.
            ledger.erase(task->Asset);
            remove(order.AssetFolder / task->Asset);
            ++outcome.Failed;
        }
    }
    // Comes last, so after a build that was cut short the old hashes still stand and the changed
    // assets are due again.
    WriteLedger(order.AssetFolder / LedgerName, ledger);
    return outcome;
}

}
