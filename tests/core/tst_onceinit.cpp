#include "common/utility/OnceInit.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> constructions{0};

struct Slow
{
    Slow()
    {
        ++constructions;
        // Keeps the construction window open so that late callers really find "under way".
        QThread::msleep(50);
    }
};

} // namespace

class TestOnceInit : public QObject
{
    Q_OBJECT
private slots:
    void concurrentFirstCallsBuildOnce()
    {
        OnceInit<Slow> once;
        const int callers = 8;
        std::atomic<bool> go{false};
        std::vector<Slow *> seen(callers, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < callers; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                seen[i] = once.get([] { return new Slow; });
            });
        }
        go = true;
        for (auto &t : threads)
            t.join();

        QCOMPARE(constructions.load(), 1);
        for (Slow *p : seen)
            QCOMPARE(p, seen.front());
        QVERIFY(seen.front() != nullptr);
        QCOMPARE(once.get([] { return new Slow; }), seen.front());
        QCOMPARE(constructions.load(), 1);
        // OnceInit never frees what it built (singletons live until exit); this one is the test's.
        delete seen.front();
    }
};

QTEST_GUILESS_MAIN(TestOnceInit)
#include "tst_onceinit.moc"
