#pragma once
#include <QObject>
#include <memory>

namespace lexaroo::uitest {

// The base of a window test class: QtTest runs `init` before and `cleanup`
// after each test function, so every test starts in a world of its own and
// leaves no window or file behind. A test class adds its own steps in
// SetUp (it may fail the test with QVERIFY) and TearDown.
class FixtureTestBase : public QObject {
    Q_OBJECT
protected:
    virtual void SetUp() {}
    virtual void TearDown() {}

private:
    virtual void MakeFixture() = 0;
    virtual void DropFixture() = 0;

private slots:
    void init()
    {
        MakeFixture();
        SetUp();
    }
    void cleanup()
    {
        TearDown();
        DropFixture();
    }
};

// `f` is the test's world: a GameFixture for an activity window, a
// WindowFixture for the menu and the list windows.
template <class Fixture> class FixtureTest : public FixtureTestBase {
protected:
    std::unique_ptr<Fixture> f;

private:
    void MakeFixture() override { f = std::make_unique<Fixture>(); }
    void DropFixture() override { f.reset(); }
};

} // namespace lexaroo::uitest
