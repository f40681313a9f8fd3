/*
 * Plans all steps, runs the jobs whose keys the ledger lacks, publishes, and saves the ledger. A
 * key is a digest of a job's step, source and inputs, and the ledger maps it to products stored in
 * the cache. Errors are gathered in the report while other jobs go on, but a single one prevents
 * publishing. Worker threads hand back results in slots of their own, and the shared members are
 * updated once they have finished.
 */
#include "Baker/Core/Bake.h"

#include <algorithm>

#include <fmt/format.h>

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Cache.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Core/Publisher.h"

namespace Baker {

namespace {

struct PlannedJob {
    Job job;
    std::string key;
};

std::string KeyOf(const Step& step, const Job& job) {
    std::string text = fmt::format("{} {} {}", step.name, step.version, job.source);
    // Each input is preceded by its length, so that "ab", "c" (" 2:ab 1:c") and "a", "bc" (" 1:a
    // 2:bc") get different keys.
    for (const std::string& input : job.inputs) text += fmt::format(" {}:", input.size()) + input;
    return Sha256(text);
}

class Bakery {
public:
    explicit Bakery(const std::filesystem::path& folder)
        : folder_(folder), cache_(folder), ledger_(cache_.LoadLedger()) {}

    BakeReport Run(const std::vector<Step>& steps, const Sources& sources) {
        Plan(steps, sources);
        RunNewJobs();
        if (report_.errors.empty()) Publish();
        // Saved even after errors, so the jobs that succeeded need not run again next time.
        cache_.SaveLedger(ledger_);
        return report_;
    }

private:
    void Plan(const std::vector<Step>& steps, const Sources& sources) {
        std::vector<std::vector<PlannedJob>> plans(steps.size());
        Note(RunInParallel(steps.size(), [&](size_t i) {
            for (Job& job : steps[i].plan(sources)) {
                std::string key = KeyOf(steps[i], job);
                plans[i].push_back({std::move(job), std::move(key)});
            }
        }));
        for (auto& plan : plans) std::ranges::move(plan, std::back_inserter(jobs_));
        report_.jobs = jobs_.size();
    }

    void RunNewJobs() {
        // These point into jobs_, which must not grow while they are in use.
        std::vector<const PlannedJob*> due;
        for (const PlannedJob& planned : jobs_) {
            if (!ledger_.jobs.contains(planned.key)) due.push_back(&planned);
        }
        std::vector<std::optional<std::vector<StoredProduct>>> results(due.size());
        Note(RunInParallel(due.size(), [&](size_t i) { results[i] = RunJob(due[i]->job); }));
        for (size_t i = 0; i < due.size(); ++i) {
            // A job that threw left its slot empty; without a ledger entry it is due again at the
            // next bake.
            if (results[i]) ledger_.jobs[due[i]->key] = std::move(*results[i]);
        }
        report_.jobsRun = due.size();
    }

    std::vector<StoredProduct> RunJob(const Job& job) const {
        Products products;
        Blaming(job.source, [&] { job.run(products); });
        std::vector<StoredProduct> stored;
        for (const Product& product : products.All()) stored.push_back(cache_.Store(product));
        return stored;
    }

    void Publish() try {
        Publisher publisher(folder_, cache_, ledger_.files);
        Ledger current;
        for (const auto& [job, key] : jobs_) {
            // With no errors so far, each job has an entry here. Only this bake's jobs are carried
            // over, so SaveLedger will drop products that only older ones made.
            current.jobs[key] = ledger_.jobs.at(key);
            for (const StoredProduct& product : current.jobs[key]) publisher.Add(job.source, product);
        }
        current.files = publisher.Publish();
        ledger_ = std::move(current);
    } catch (const std::exception& error) {
        // With no record of earlier files, the next bake writes them all afresh.
        ledger_.files.clear();  // Some may have been replaced by now.
        Note({error.what()});
    }

    void Note(const std::vector<std::string>& errors) { std::ranges::copy(errors, std::back_inserter(report_.errors)); }

    std::filesystem::path folder_;
    // Declared before ledger_, whose initialiser loads through it.
    Cache cache_;
    Ledger ledger_;
    std::vector<PlannedJob> jobs_;
    BakeReport report_;
};

}  // namespace

BakeReport Bake(const std::vector<Step>& steps, const Sources& sources, const std::filesystem::path& folder) {
    return Bakery(folder).Run(steps, sources);
}

}  // namespace Baker
