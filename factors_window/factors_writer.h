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

namespace factors {

class FactorsWriter : public QObject {
    Q_OBJECT

  public:
    explicit FactorsWriter(QObject* parent = nullptr);
    ~FactorsWriter() override; // waits for a write under way, cancelled

    // Starts replacing the file at path with the table (see ReplaceFactorsFile); one write
    // at a time.
    void Start(const std::string& path, const pricing::MultiplierTable& table, bool force);

    // Ends a wait for another writer: the write then ends with settings::WaitAbandoned.
    void Cancel();

    bool Busy() const { return busy_; }

  signals:
    // Another writer holds the lock: the write waits for it.
    void Waiting();
    // The write ended: failure is empty on success, else what the write raised.
    void Finished(std::exception_ptr failure, bool withoutLock);

  private:
    void Join();

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancelled_; // the current write's, shared with its thread
    bool busy_ = false;
};

} // namespace factors
