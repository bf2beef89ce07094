// SPDX-FileCopyrightText: 2026 Zapovik contributors
// SPDX-License-Identifier: MIT
#include "components/application.h"
#include "window/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

// The slider build's window on the Qt backend, inside the program's real event loop.
class QtWindow : public ::testing::Test {
protected:
  void SetUp() override {
    StepIndex = 0;
    application.setRequireDerivedFormResource(true);
    application.createForm(Form1);
    form = Form1;
  }

  // Runs the event loop; the body runs once inside it, then the window closes unless it did.
  void runWith(const std::function<void()>& body) {
    QTimer::singleShot(0, [&] {
      body();
      if (!application.terminated()) {
        form->close();
      }
    });
    application.run();
  }

  static QWidget& window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowTitle() == "Диктант") {
        return *widget;
      }
    }
    throw std::runtime_error("no window titled Диктант");
  }

  template <class W>
  static W& widget(const char* name) {
    auto* found = window().findChild<W*>(name);
    if (found == nullptr) {
      throw std::runtime_error(std::string("no widget ") + name);
    }
    return *found;
  }

  TApplication application{createPlatformBackend("zapovik-qt-tests")};
  TForm1* form = nullptr;
};

struct StoredLabel {
  const char* name;
  QRect geometry;
  Qt::Alignment alignment;
  QString family;
  int pixelSize;
  bool bold;
  QColor color;
  bool visible;
};

TEST_F(QtWindow, TheWidgetsShowWhatTheComponentsHold) {
  runWith([&] {
    QWidget& main = window();
    EXPECT_EQ(main.size(), QSize(500, 148));
    EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(main.pos(), QPoint(438, 178));
    EXPECT_TRUE(main.isVisible());

    const QColor text = main.palette().color(QPalette::WindowText);
    const std::vector<StoredLabel> labels{
        {"Label1", {16, 16, 466, 31}, Qt::AlignTop | Qt::AlignHCenter, "DejaVu Sans", 21, true, text, false},
        {"Label2", {16, 55, 466, 39}, Qt::AlignTop | Qt::AlignHCenter, "DejaVu Sans", 27, true, Qt::red, true},
        {"Label3", {8, 112, 89, 15}, Qt::AlignTop | Qt::AlignLeft, "Liberation Sans", 11, false, text, true},
        {"Label4", {104, 104, 34, 32}, Qt::AlignTop | Qt::AlignHCenter, "Liberation Sans", 29, true, QColor(128, 128, 128), true},
    };
    for (const auto& stored : labels) {
      SCOPED_TRACE(stored.name);
      const auto& label = widget<QLabel>(stored.name);
      const auto* component = dynamic_cast<TLabel*>(form->findComponent(stored.name));
      EXPECT_EQ(label.text().toStdString(), component->caption());
      EXPECT_EQ(label.geometry(), stored.geometry);
      EXPECT_EQ(label.alignment(), stored.alignment);
      EXPECT_FALSE(label.wordWrap());
      EXPECT_FALSE(label.autoFillBackground()) << "labels are transparent";
      EXPECT_EQ(QFontInfo(label.font()).family(), stored.family);
      EXPECT_EQ(label.font().pixelSize(), stored.pixelSize);
      EXPECT_EQ(label.font().bold(), stored.bold);
      EXPECT_EQ(label.palette().color(QPalette::WindowText), stored.color);
      EXPECT_EQ(label.isVisibleTo(&main), stored.visible);
    }

    const auto& button = widget<QPushButton>("Button1");
    EXPECT_EQ(button.text(), "РОЗПОЧАТИ");
    EXPECT_EQ(button.geometry(), QRect(299, 109, 183, 30));
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(main.focusWidget(), &button) << "Start has the keyboard first";

    const auto& slider = widget<QSlider>("TrackBar1");
    EXPECT_EQ(slider.geometry(), QRect(144, 112, 112, 27));
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_EQ(slider.minimum(), 2);
    EXPECT_EQ(slider.maximum(), 20);
    EXPECT_EQ(slider.value(), 2);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(slider.tickInterval(), 1);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 2);
    EXPECT_EQ(button.nextInFocusChain(), &slider) << "Tab goes from Start to the slider";
    EXPECT_EQ(widget<QLabel>("Label3").buddy(), &slider);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget<QSlider>("TrackBar1"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Час на відповідь");
  });
}

TEST_F(QtWindow, ScreenReadersSeeAWindowOfTheApplicationDictation) {
  runWith([&] {
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->text(QAccessible::Name), "Диктант");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Диктант");

    QAccessibleInterface* form = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->role(), QAccessible::Window) << "a window, not a filler inside one";
    EXPECT_EQ(form->text(QAccessible::Name), "Диктант");
    EXPECT_EQ(window().windowTitle(), "Диктант") << "the display name is not added to the caption";

    auto instruction = [] { return QAccessible::queryAccessibleInterface(&widget<QLabel>("Label1")); };
    EXPECT_TRUE(instruction()->state().invisible) << "the hidden instruction is not reported as showing";
    QTest::mouseClick(&widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(instruction()->state().invisible);
    EXPECT_EQ(instruction()->text(QAccessible::Name), "Вставте пропущену букву С чи З");
  });
}

// Sets the display scale before the application object exists, which is when Qt reads it.
class ScaleFactor : public ::testing::WithParamInterface<const char*> {
protected:
  ScaleFactor() { qputenv("QT_SCALE_FACTOR", GetParam()); }
  ~ScaleFactor() { qunsetenv("QT_SCALE_FACTOR"); }
};

class ScaledQtWindow : public ScaleFactor, public QtWindow {};

// Whether the text drawn in a label leaves clear the edges it would be cut off at: the bottom,
// and the sides away from which it is aligned (left-aligned text may start at the left edge).
bool inkClearOfEdges(QLabel& label) {
  const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb background = label.palette().color(QPalette::Window).rgb();
  const auto ink = [&](int x, int y) { return image.pixel(x, y) != background; };
  const bool leftAligned = (label.alignment() & Qt::AlignLeft) != 0;
  for (int y = 0; y < image.height(); ++y) {
    if ((!leftAligned && ink(0, y)) || ink(image.width() - 1, y)) {
      return false;
    }
  }
  for (int x = 0; x < image.width(); ++x) {
    if (ink(x, image.height() - 1)) {
      return false;
    }
  }
  return true;
}

TEST_P(ScaledQtWindow, EveryTextFitsItsStoredBox) {
  std::vector<std::pair<const char*, std::string>> texts{
      {"Label1", form->Label1->caption()}, {"Label1", std::string(endMessage)}, {"Label3", form->Label3->caption()}};
  for (const auto word : wordPrompts) {
    texts.emplace_back("Label2", word);
  }
  for (int seconds = 2; seconds <= 20; ++seconds) {
    texts.emplace_back("Label4", std::to_string(seconds));
  }
  runWith([&] {
    EXPECT_DOUBLE_EQ(window().devicePixelRatioF(), QString(GetParam()).toDouble());
    EXPECT_EQ(window().size(), QSize(500, 148)) << "the window and its controls scale together";
    for (const auto& [name, text] : texts) {
      SCOPED_TRACE(text);
      auto& label = widget<QLabel>(name);
      const QFontMetrics metrics(label.font());
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), label.width());
      EXPECT_LE(metrics.height(), label.height());
      label.setText(QString::fromStdString(text));
      EXPECT_TRUE(inkClearOfEdges(label)) << "the text is cut off at the edge of its box";
    }
    const auto& button = widget<QPushButton>("Button1");
    EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(button.text()), button.width() - 8);
  });
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledQtWindow, ::testing::Values("1", "1.25", "1.5", "2"),
                         [](const auto& info) { return "at" + QString(info.param).replace('.', '_').toStdString(); });

TEST_F(QtWindow, ARealClickRunsStartAndTicksReachTheScreen) {
  runWith([&] {
    QTest::mouseClick(&widget<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_TRUE(widget<QLabel>("Label1").isVisible());
    EXPECT_FALSE(widget<QPushButton>("Button1").isEnabled());
    EXPECT_FALSE(widget<QSlider>("TrackBar1").isEnabled());

    form->Timer1->tick();
    EXPECT_EQ(widget<QLabel>("Label2").text(), "Небе...печний");
  });
}

TEST_F(QtWindow, KeysOnTheSliderSetTheAnswerTime) {
  struct Press {
    const char* name;
    Qt::Key key;
    int seconds;
  };
  const std::vector<Press> presses{
      {"Right", Qt::Key_Right, 3},      {"Page Up", Qt::Key_PageUp, 5}, {"End", Qt::Key_End, 20},
      {"Right at the end", Qt::Key_Right, 20}, {"Page Down", Qt::Key_PageDown, 18}, {"Left", Qt::Key_Left, 17},
      {"Home", Qt::Key_Home, 2},        {"Left at the start", Qt::Key_Left, 2},
  };
  runWith([&] {
    auto& slider = widget<QSlider>("TrackBar1");
    slider.setFocus();
    for (const auto& press : presses) {
      SCOPED_TRACE(press.name);
      QTest::keyClick(&slider, press.key);
      EXPECT_EQ(widget<QLabel>("Label4").text(), QString::number(press.seconds));
      EXPECT_EQ(form->Timer1->interval(), press.seconds * 1000);
    }

    QTest::keyClick(&slider, Qt::Key_PageUp);
    QTest::mouseClick(&widget<QPushButton>("Button1"), Qt::LeftButton);
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_EQ(form->TrackBar1->position(), 4) << "after Start the slider takes no input";
    EXPECT_EQ(form->Timer1->interval(), 4000);
  });
}

// Each handler takes 30 of the 50 ms, so a peer that waited a whole interval from each
// delivery would fall 30 ms further behind at every tick: 300 ms by the tenth, far beyond
// what a busy machine delays a single tick by.
TEST_F(QtWindow, ASlowHandlerDoesNotPushTheTicksBack) {
  using Clock = std::chrono::steady_clock;
  constexpr auto interval = std::chrono::milliseconds(50);
  constexpr auto handlerTime = std::chrono::milliseconds(30);
  constexpr int count = 10;
  std::vector<Clock::duration> ticks;
  Clock::time_point enabled;
  form->Timer1->setOnTimer([&](TComponent&) {
    ticks.push_back(Clock::now() - enabled);
    std::this_thread::sleep_for(handlerTime);
    if (ticks.size() == count) {
      form->Timer1->setEnabled(false);
      form->close();
    }
  });
  QTimer::singleShot(0, [&] {
    form->Timer1->setInterval(static_cast<int>(interval.count()));
    enabled = Clock::now();
    form->Timer1->setEnabled(true);
  });
  application.run();
  ASSERT_EQ(ticks.size(), count);
  for (std::size_t k = 1; k <= ticks.size(); ++k) {
    EXPECT_GE(ticks[k - 1], interval * static_cast<int>(k)) << "tick " << k << " came early";
  }
  EXPECT_LT(ticks.back(), interval * count + 3 * handlerTime) << "the ticks fell behind their schedule";
}

TEST_F(QtWindow, ClosingTheWindowEndsTheEventLoop) {
  runWith([&] {
    QTest::mouseClick(&widget<QPushButton>("Button1"), Qt::LeftButton);
    window().close();
  });
  EXPECT_TRUE(form->closed());
  EXPECT_TRUE(application.terminated());
  EXPECT_EQ(StepIndex, 0) << "no step after the close";
}

}  // namespace
