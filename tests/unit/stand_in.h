// A platform without a screen. It plays a script of events, writes down each call that it gets, and
// can fail any one of the calls that have a status.
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/forms/platform.h"

class StandIn final : public forms::Platform {
 public:
  std::deque<forms::Event> script;
  std::string failing_call;

  std::vector<std::string> calls;
  std::map<std::string, std::string> texts;  // by the call that put them

  std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan) override {
    const std::string name(plan.name);
    return Failed(Record("Build " + name)) ? nullptr : std::make_unique<Window>(*this, name);
  }

  forms::Event WaitForEvent() override {
    if (script.empty()) {
      throw std::logic_error("the program outlived its script");
    }
    const forms::Event event = script.front();
    script.pop_front();
    return event;
  }

  void ShowMessage(const forms::Message& message) override {
    calls.push_back("Message " + std::to_string(static_cast<int>(message.style)) + " " +
                    std::string(message.title));
    texts[calls.back()] = message.prompt;
  }

 private:
  class Window final : public forms::Window {
   public:
    Window(StandIn& platform, std::string_view name) : platform_(platform), name_(name) {}

    forms::Status Show() override { return platform_.Record("Show " + name_); }
    forms::Status Hide() override { return platform_.Record("Hide " + name_); }
    forms::Status SetCaption(std::string_view label, std::string_view text) override {
      const std::string call = "Caption " + name_ + "." + std::string(label);
      platform_.texts[call] = text;
      return platform_.Record(call);
    }

   private:
    StandIn& platform_;
    std::string name_;
  };

  forms::Status Record(const std::string& call) {
    calls.push_back(call);
    return call == failing_call ? forms::Status::Refused : forms::Status::Ok;
  }
};
