#pragma once

#include <QVector>

// Progress over a number of equal stages (one per record); the overall value is the mean.
class StageProgress
{
public:
    explicit StageProgress(int stageCount) : stages(qMax(stageCount, 0), 0.0f) {}

    void setCurrentStage(int index) { current = index; }
    void setCurrentValue(float value)
    {
        if (current >= 0 && current < stages.size())
            stages[current] = qBound(0.0f, value, 1.0f);
    }
    float overall() const
    {
        if (stages.isEmpty())
            return 0.0f;
        float sum = 0.0f;
        for (float stage : stages)
            sum += stage;
        return sum / stages.size();
    }

private:
    QVector<float> stages;
    int current = 0;
};
