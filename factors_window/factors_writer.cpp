/*
 * Runs each write on a new thread and posts its news to the thread this object lives in, so busy_
 * is touched there alone. Start joins the previous thread first; the cancel flag is the one thing
 * both sides share while a write runs.
 */
#include "factors_window/factors_writer.h"

#include <QMetaObject>

namespace factors {

FactorsWriter::FactorsWriter(QObject* parent) : QObject(parent) {}

FactorsWriter::~FactorsWriter() {
    // Cancelled before joining, or the join could last as long as another writer holds the file.
    Cancel();
    Join();
}

void FactorsWriter::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FactorsWriter::Start(const std::string& path, std::vector<FactorChange> changes,
                          const pricing::MultiplierTable& complete, OnConflict onConflict,
                          bool force) {
    Join(); // the last write's thread, done already
    busy_ = true;
    // A new flag for each write, so an earlier Cancel cannot stop this one.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // The thread ends before this object does (see the destructor); what it posts here is
    // dropped once this object is gone.
    thread_ = std::thread([this, path, changes = std::move(changes), complete, onConflict, force,
                           cancelled = cancelled_] {
        bool told = false;
        WriteOptions options;
        options.force = force;
        options.makeDirectory = IsDefaultSettingsPath(path);
        // The first call posts Waiting, later ones don't; false, once cancelled, ends the wait.
        options.keepWaiting = [&] {
            if (!told) {
                told = true;
                QMetaObject::invokeMethod(
                    this, [this] { emit Waiting(); }, Qt::QueuedConnection);
            }
            return !cancelled->load();
        };
        // An exception leaving the thread's function would terminate the program, so it travels as
        // a pointer.
        std::exception_ptr failure;
        ChangesWritten written;
        try {
            written = WriteChangedFactors(path, changes, complete, onConflict, options);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this,
            [this, failure, written] {
                // Cleared before the signal, so a slot on Finished already finds Busy() false.
                busy_ = false;
                emit Finished(failure, written);
            },
            Qt::QueuedConnection);
    });
}

void FactorsWriter::Cancel() {
    if (cancelled_) {
        cancelled_->store(true);
    }
}

} // namespace factors
