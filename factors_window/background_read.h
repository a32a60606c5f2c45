// A reading of a file for the factors window on a thread of its own, so that a slow or
// stalled file never holds the window: the window goes on painting, and Cancel lets the
// reading go. Its end is handed to the window's thread, unless it was cancelled or the
// window is gone.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace factors {

// What a reading gave: its result, or what it raised.
template <class Result> struct ReadOutcome {
    Result result{};
    std::exception_ptr failure;
};

// Cancels the reading it belongs to: its end is then dropped.
using ReadingToken = std::shared_ptr<std::atomic<bool>>;

// Runs work on a thread of its own and hands its outcome to done on receiver's thread. The
// thread is left to end by itself (a stalled read may never end, and nobody should wait for
// it); what it posts is dropped once the token is cancelled or receiver is gone.
template <class Result>
ReadingToken ReadInBackground(QObject* receiver, std::function<Result()> work,
                              std::function<void(ReadOutcome<Result>)> done) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    QPointer<QObject> target(receiver);
    std::thread([work = std::move(work), done = std::move(done), cancelled, target] {
        ReadOutcome<Result> outcome;
        try {
            outcome.result = work();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        if (cancelled->load()) {
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [done, outcome, cancelled, target] {
                if (!cancelled->load() && target) {
                    done(outcome);
                }
            },
            Qt::QueuedConnection);
    }).detach();
    return cancelled;
}

} // namespace factors
