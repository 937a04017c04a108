#include "app/course.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/screens.h"
#include "tests/unit/stand_in.h"

namespace {

using forms::Event;
using Calls = std::vector<std::string>;

constexpr Event kHeading{Event::Kind::Click, "Form1", "Label1"};
constexpr Event kContinue{Event::Kind::Click, "Form2", "Command1"};
constexpr Event kFinish{Event::Kind::Click, "Form3", "Command1"};

constexpr Event Close(std::string_view form) {
  return {Event::Kind::Close, form};
}

Event At(Event click, forms::Point on_screen, std::uint32_t milliseconds) {
  click.pointer = {on_screen, milliseconds};
  return click;
}

// The calls of the whole course, as far as `last`.
Calls RoadUpTo(std::string_view last) {
  const Calls road{
      "Build Form1",         "Show Form1",                                        // start-up
      "Build Form2",         "Caption Form2.Label3", "Hide Form1", "Show Form2",  // the heading
      "Build Form3",         "Caption Form3.Label1", "Hide Form2", "Show Form3",  // continue
      "Message 32 Закрытие", "Hide Form3",                                        // finish
  };
  return {road.begin(), std::ranges::find(road, last) + 1};
}

TEST(Course, TakesItsStepsInOrderAndEndsOnlyByItsRule) {
  constexpr std::uint32_t kLate = 0xFFFFFFF0;  // the clock is about to wrap round
  const struct {
    const char* name;
    std::deque<Event> script;
    const char* last_call;
  } cases[] = {
      {"the whole course", {kHeading, kContinue, kFinish}, "Hide Form3"},
      {"closed at the start", {Close("Form1")}, "Show Form1"},
      {"closed at the settings", {kHeading, Close("Form2")}, "Show Form2"},
      {"closed at the capture", {kHeading, kContinue, Close("Form3")}, "Show Form3"},
      {"clicks that have no handler",
       {kHeading,
        {Event::Kind::Click, "Form2", "Label1"},
        kContinue,
        {Event::Kind::Click, "Form3", "Label1"},
        kFinish},
       "Hide Form3"},
      {"late events of hidden windows",
       {kHeading, kHeading, Close("Form1"), kContinue, kHeading, kContinue, kFinish},
       "Hide Form3"},
      {"a double click across two windows",
       {kHeading, At(kContinue, {9, 9}, kLate), At(kFinish, {10, 8}, 200), Close("Form3")},
       "Show Form3"},
      {"quick clicks in two places, slow ones in one",
       {At(kHeading, {9, 9}, 0), At(kContinue, {9, 20}, 100), At(kFinish, {9, 20}, 700)},
       "Hide Form3"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    StandIn platform;
    platform.script = test.script;
    EXPECT_EQ(forms::RunTime(course::kProject, platform).Run(), 0);
    EXPECT_EQ(platform.calls, RoadUpTo(test.last_call));
    EXPECT_TRUE(platform.script.empty());
  }
}

TEST(Course, CreatesAWindowOnceAndLoadsItAtItsFirstShow) {
  StandIn platform;
  forms::RunTime run_time(course::kProject, platform);
  forms::Form& settings = run_time.Reach("Form2");
  EXPECT_EQ(&settings, &run_time.Reach("Form1").Reach("Form2"));
  EXPECT_EQ(platform.calls, Calls{});

  EXPECT_EQ(settings.Show(), forms::Status::Ok);
  EXPECT_EQ(settings.Show(), forms::Status::Ok);
  EXPECT_EQ(platform.calls,
            (Calls{"Build Form2", "Caption Form2.Label3", "Show Form2", "Show Form2"}));

  EXPECT_THROW(run_time.Reach("Form4"), forms::RunTimeError);
  EXPECT_THROW(settings.Control("Label4"), forms::RunTimeError);
}

TEST(Course, StopsAndReportsWhicheverCallFails) {
  const std::map<std::string, std::string> reports{
      {"Build Form1", "Show для объекта Form1 (Form)"},
      {"Show Form1", "Show для объекта Form1 (Form)"},
      {"Build Form2", "Show для объекта Form2 (Form)"},
      {"Caption Form2.Label3", "Caption для объекта Label3 (Label)"},
      {"Hide Form1", "Hide для объекта Form1 (Form)"},
      {"Show Form2", "Show для объекта Form2 (Form)"},
      {"Build Form3", "Show для объекта Form3 (Form)"},
      {"Caption Form3.Label1", "Caption для объекта Label1 (Label)"},
      {"Hide Form2", "Hide для объекта Form2 (Form)"},
      {"Show Form3", "Show для объекта Form3 (Form)"},
      {"Hide Form3", "Hide для объекта Form3 (Form)"},
  };
  for (const auto& [call, report] : reports) {
    SCOPED_TRACE(call);
    StandIn platform;
    platform.script = {kHeading, kContinue, kFinish};
    platform.failing_call = call;
    testing::internal::CaptureStderr();
    EXPECT_NE(forms::RunTime(course::kProject, platform).Run(), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(report));

    Calls expected = RoadUpTo(call);
    expected.emplace_back("Message 16 клавенто");
    EXPECT_EQ(platform.calls, expected);
    EXPECT_THAT(platform.texts[expected.back()], testing::HasSubstr(report));
  }
}

TEST(Course, AHandlerLeftByAnErrorReleasesItsLabel) {
  StandIn platform;
  platform.failing_call = "Caption Form2.Label3";
  forms::RunTime run_time(course::kProject, platform);
  forms::Form& settings = run_time.Reach("Form2");
  EXPECT_THROW(static_cast<void>(settings.Show()), forms::RunTimeError);
  EXPECT_EQ(settings.Control("Label3").use_count(), 2);  // the form's reference, and this one
}

// The odd spelling and spacing are meant, and are just what a kind hand would correct.
TEST(Course, KeepsItsTextsToTheCharacter) {
  StandIn platform;
  platform.script = {kHeading, kContinue, kFinish};
  forms::RunTime(course::kProject, platform).Run();
  EXPECT_EQ(platform.texts["Caption Form2.Label3"],
            "Чтобы в Nero show Time захватить кадр нам надо сначала изменить установки, т.к"
            " по умолчанию он захватывает кадр в буфер обмена. 1.Вызовем настройки  (П.1)"
            "         2.Откроем общие настройки ->  захватить кадр        3. (п.3) поставим"
            " галку раядом с Файл...   4.установим, куда надо сохранить кадр (П.2)  Жмем ОК");
  EXPECT_EQ(platform.texts["Caption Form3.Label1"],
            "Ну, теперь можно создавать стоп-кадр. сначала откроем левую панель, чтоб было"
            " удобно захватывать (П.2) Затем передвинем ползунок (П.1) на нужное место."
            " Просто нажмите на кнопку (П.3)и кадр в Вашей папке, которую Вы указали прошлым"
            " шагом в П.2 ");
  EXPECT_EQ(platform.texts["Message 32 Закрытие"], "До скорых встреч!");
  EXPECT_EQ(screens::Form1.Controls.back().Caption, "Клавенто: Как захватить кадр с фильма?");
  EXPECT_EQ(screens::Form2.Controls.back().Caption, "Захватим кадр в nero Show Time.");
  EXPECT_EQ(screens::Form2.Controls.front().Caption, "продолжить курс");
  EXPECT_EQ(screens::Form3.Controls.front().Caption, "Завершить курс");
}

}  // namespace
