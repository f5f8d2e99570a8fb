#pragma once

#include <QList>
#include <QTest>

#include "platform/RandomSource.h"

namespace vellaro::test {

// Hands out a fixed list of numbers and counts how many were asked for; running out is a
// test failure, since every draw is meant to be scripted.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(QList<float> numbers) : numbers_(std::move(numbers)) {}
    float next() override {
        if (used >= numbers_.size()) {
            QTest::qFail("more random draws than scripted", __FILE__, __LINE__);
            return 0.0f;
        }
        return numbers_[used++];
    }
    qsizetype used = 0;

  private:
    QList<float> numbers_;
};

}  // namespace vellaro::test
