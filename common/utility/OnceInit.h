#pragma once

#include <QAtomicInt>
#include <QThread>

// Once-only construction shared by the process-wide singletons: the first caller
// that moves the flag from 0 to 1 builds the object, everybody else yields until
// the flag reads 2. The object is never destroyed before process exit.
template <typename T> class OnceInit
{
public:
    template <typename Factory> T *get(Factory make)
    {
        if (m_state.loadAcquire() == Done)
            return m_instance;
        if (m_state.testAndSetOrdered(NotStarted, Building)) {
            T *created = make();
            delete m_instance;
            m_instance = created;
            m_state.storeRelease(Done);
            return m_instance;
        }
        while (m_state.loadAcquire() != Done)
            QThread::yieldCurrentThread();
        return m_instance;
    }

private:
    enum
    {
        NotStarted = 0,
        Building = 1,
        Done = 2
    };
    QAtomicInt m_state{NotStarted};
    T *m_instance = nullptr;
};
