// A write of the settings file on a thread of its own, so that the factors window keeps
// painting and answering while the write waits for another writer: it says when the wait
// begins, can be cancelled, and reports its end once, on the window's thread.
#pragma once

#include "factors/factors_file.h"
#include "pricing/multipliers.h"

#include <QObject>

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace factors {

class FactorsWriter : public QObject {
    Q_OBJECT

  public:
    explicit FactorsWriter(QObject* parent = nullptr);
    ~FactorsWriter() override; // waits for a write under way, cancelled

    // Starts writing the changes over the file at path as it is then (see
    // WriteChangedFactors); one write at a time.
    void Start(const std::string& path, std::vector<FactorChange> changes,
               const pricing::MultiplierTable& complete, OnConflict onConflict, bool force);

    // Ends a wait for another writer: the write then ends with settings::WaitAbandoned.
    void Cancel();

    bool Busy() const { return busy_; }

  signals:
    // Another writer holds the lock: the write waits for it.
    void Waiting();
    // The write ended: failure is empty where it went through (or stopped at a conflict, see
    // written), else what the write raised.
    void Finished(std::exception_ptr failure, const factors::ChangesWritten& written);

  private:
    void Join();

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancelled_; // the current write's, shared with its thread
    bool busy_ = false;
};

} // namespace factors
