/*
 * Runs a task that writes its start and stop to a shared log, so tests can read the order in which
 * an attack tree ran its steps.
 */
#include "ProbeAction.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {
namespace {

class ProbeTask : public Task {
public:
    ProbeTask(std::string name, float seconds) : Task(std::move(name)), seconds_(seconds) {}

protected:
    void DoStart() override {
        ProbeAction::log.push_back(Name());
        // A negative time sets no timer, so such a task runs until it is stopped; 0 still counts
        // as a time.
        if (seconds_ >= 0)
            GetClock().AddTimer(seconds_, 0, {this, &ProbeTask::End});
    }
    void DoStop() override {
        ProbeAction::log.push_back(Name() + " stopped");
        // Removed by the same object and method it was added with. Otherwise the timer could still
        // call End on a task that has already reported its stop.
        GetClock().RemoveTimer({this, &ProbeTask::End});
        Stopped(false);
    }

private:
    void End() { Stopped(true); }
    float seconds_;
};

} // namespace

std::shared_ptr<Node> ProbeAction::BuildIndividualNode(EnemyImpl&, bool isFirst, bool isLast) const {
    return std::make_shared<ProbeTask>(Name() + (isFirst ? " first" : "") + (isLast ? " last" : ""), seconds);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionNodeBase;
using Game::ProbeAction;

VELMORA_TYPE(ProbeAction, ActionNodeBase) {
    type.Field("seconds", &ProbeAction::seconds);
}
} // namespace Velmora
