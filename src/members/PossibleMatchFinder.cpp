/*
 * Runs possible-match lookups on a worker thread. typed restarts a single-shot pause, start
 * numbers the request and queues it to the worker, and the answer is queued back to deliver. A
 * shared atomic counter holds the latest number; older requests are skipped by the worker or
 * dropped by deliver.
 */
#include "members/PossibleMatchFinder.h"

#include <optional>

#include "data/DbConnection.h"
#include "data/DbError.h"

// Lives on the finder's thread with the connection it opened there.
class PossibleMatchWorker : public QObject {
public:
    PossibleMatchWorker(ConnectionTarget target, std::shared_ptr<QAtomicInt> latest)
        : target_(std::move(target)), latest_(std::move(latest))
    {
    }

    // Nullopt when a newer query came in meanwhile: its own lookup follows.
    std::optional<QList<MatchCandidate>> find(int requestNo, const QString& memberTable,
                                              const MatchQuery& query)
    {
        // Checked before connecting or reading, so a request overtaken while it waited in the
        // queue costs nothing.
        if (requestNo != latest_->loadAcquire()) return std::nullopt;
        if (!connection_) {
            auto connection =
                std::make_unique<DbConnection>(QStringLiteral("PossibleMatches"), QStringList());
            // Opened on first use, so the connection belongs to the worker's thread; connection_
            // is set only after connect returns, so a connect that throws is tried again on the
            // next request.
            connection->connect(target_);
            connection_ = std::move(connection);
        }
        return PossibleMatches::find(*connection_, memberTable, query);
    }

private:
    ConnectionTarget target_;
    std::shared_ptr<QAtomicInt> latest_;
    std::unique_ptr<DbConnection> connection_;
};

PossibleMatchFinder::PossibleMatchFinder(const ConnectionTarget& target, QString memberTable,
                                         QObject* parent)
    : QObject(parent),
      memberTable_(std::move(memberTable)),
      latest_(std::make_shared<QAtomicInt>(0))
{
    pause_.setSingleShot(true);
    pause_.setInterval(debounceMs);
    connect(&pause_, &QTimer::timeout, this, &PossibleMatchFinder::start);
    worker_ = new PossibleMatchWorker(target, latest_);
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("PossibleMatches"));
    thread_.start();
}

PossibleMatchFinder::~PossibleMatchFinder()
{
    // -1 matches no request number, so requests still queued ahead of the delete return at once.
    latest_->storeRelease(-1);
    // The worker and its connection end on their own thread.
    PossibleMatchWorker* worker = worker_;
    // Blocks until every request queued before it has run and the worker is deleted on its own
    // thread.
    QMetaObject::invokeMethod(
        worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void PossibleMatchFinder::typed(const MatchQuery& query)
{
    query_ = query;
    // Whatever is under way answers a query that is no longer the latest.
    latest_->fetchAndAddOrdered(1);
    // Restarting the single-shot timer on each key pushes the lookup back until debounceMs pass
    // with no key.
    pause_.start();
}

void PossibleMatchFinder::findNow()
{
    pause_.stop();
    start();
}

void PossibleMatchFinder::start()
{
    // From 0, a key makes it 1 and the timer's start takes 2; a key during that lookup makes it 3,
    // so answer 2 is dropped.
    const int requestNo = latest_->fetchAndAddOrdered(1) + 1;
    PossibleMatchWorker* worker = worker_;
    const QString table = memberTable_;
    const MatchQuery query = query_;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, requestNo, table, query] {
            QString error;
            std::optional<QList<MatchCandidate>> candidates;
            try {
                candidates = worker->find(requestNo, table, query);
                if (!candidates) return;
            } catch (const DriverError& failure) {
                error = failure.message();
            } catch (const ConnectionError& failure) {
                error = failure.message();
            }
            const QList<MatchCandidate> found = candidates.value_or(QList<MatchCandidate>());
            QMetaObject::invokeMethod(
                this, [this, requestNo, found, error] { deliver(requestNo, found, error); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PossibleMatchFinder::deliver(int requestNo, const QList<MatchCandidate>& candidates,
                                  const QString& error)
{
    if (requestNo != latest_->loadAcquire()) return;
    if (error.isEmpty())
        emit found(candidates);
    else
        emit failed(error);
}
