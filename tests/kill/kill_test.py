#!/usr/bin/env python3
"""Kills the game while it buys and claims, then restarts it and checks the save.

The game plays a script of purchases and claims. It is killed (SIGKILL, no clean-up) right
after each of its committed saves in turn, and then at random moments. After every kill the
game is started again on the save it left, and its dump must show one of the states the
uninterrupted play passes through, counted in whole player actions: no currency spent without
its item, no reward paid twice, no claimed reward claimable again.
"""

import argparse
import concurrent.futures
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

# The keys a purchase or claim changes; for each action of the script, the keys it may change and
# those it must change (the item bought, the timer a claim resets, the prize a chest holds).
ECONOMY = ("Gold", "Gem", "ATK", "TurretUnlockAtkLevel", "ChestGold", "ChestGems", "ResultGold", "ResultGems",
           "ClaimTimer", "RewardTimer")
ACTIONS = (
    ("debug gold", {"Gold"}, {"Gold"}),
    ("debug gems", {"Gem"}, {"Gem"}),
    ("result opens", {"ResultGold", "ResultGems"}, {"ResultGold"}),
    ("result claim", {"Gold", "Gem", "ResultGold", "ResultGems"}, {"Gold", "ResultGold"}),
    ("factory level", {"Gold", "ATK"}, {"Gold", "ATK"}),
    ("factory level", {"Gold", "ATK"}, {"Gold", "ATK"}),
    ("set unlock", {"Gold", "TurretUnlockAtkLevel"}, {"Gold", "TurretUnlockAtkLevel"}),
    ("free gems", {"Gem", "RewardTimer"}, {"Gem", "RewardTimer"}),
    ("lucky chest", {"Gem", "ChestGold", "ChestGems"}, {"Gem", "ChestGold", "ChestGems"}),
    ("chest claim", {"Gold", "Gem", "ChestGold", "ChestGems"}, {"Gold", "Gem", "ChestGold", "ChestGems"}),
    ("save on pause", {"ClaimTimer", "RewardTimer"}, {"ClaimTimer", "RewardTimer"}),
    ("idle claim", {"Gold", "Gem", "ClaimTimer"}, {"Gold", "ClaimTimer"}),
)
RESTART = '{"frames": 20}\n{"dump": true}\n'


class Game:
    def __init__(self, binary, script, work):
        self.binary = binary
        self.script = script
        self.work = work

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path)
        return path

    def play(self, data, env_extra=None, kill_after=None):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.update(env_extra or {})
        command = [self.binary, "play", "--script", self.script, "--data", data, "--seed", "7", "--debug-keys"]
        child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if kill_after is not None:
            time.sleep(kill_after)
            child.send_signal(signal.SIGKILL)
        return child.wait()

    def restart(self, data):
        result = subprocess.run([self.binary, "play", "--script", "-", "--data", data, "--seed", "8"],
                                input=RESTART, capture_output=True, text=True,
                                env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
        if result.returncode != 0:
            return None, "restart failed with %d: %s" % (result.returncode, result.stderr[-500:])
        dumps = [json.loads(line) for line in result.stdout.splitlines() if line.startswith('{"')]
        states = [d for d in dumps if "prefs" in d]
        if not states:
            return None, "restart dumped nothing"
        moved = [n for n in os.listdir(data) if ".corrupt" in n]
        if moved:
            return None, "the save was taken for damaged: %s" % moved
        return states[-1], None


def economy(state):
    prefs = state["prefs"]
    return tuple(prefs.get(key, 0) for key in ECONOMY)


def changed(before, after):
    return {key for key, a, b in zip(ECONOMY, before, after) if a != b}


def reward_offered(state):
    reward = state.get("views", {}).get("rewardView", {})
    return reward.get("alpha", 0) > 0 and reward.get("interactable", False)


def check_state(state, known):
    """Returns a fault, or None when the state is one the uninterrupted play passes through."""
    point = economy(state)
    if point not in known:
        return "a state between actions: %s" % dict(zip(ECONOMY, point))
    prefs = state["prefs"]
    if prefs.get("ChestGold", 0) > 0 and not reward_offered(state):
        return "a chest paid for is not offered again"
    if prefs.get("ResultGold", 0) > 0 and not reward_offered(state):
        return "a run's result left unclaimed is not offered again"
    if state["currentGold"] != prefs.get("Gold", 0) or state["currentGem"] != prefs.get("Gem", 0):
        return "the restart shows other currencies than it loaded"
    return None


def kill_after_each_commit(game, jobs):
    """Kills after commit 1, 2, ... until a play ends by itself; returns {n: restart state}."""
    states, faults, n, done = {}, [], 1, False
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        while not done:
            batch = list(range(n, n + jobs * 2))
            def one(k):
                data = game.folder("commit-%d" % k)
                code = game.play(data, {"LONETURRET_KILL_AFTER_COMMITS": str(k)})
                if code != -signal.SIGKILL:
                    return k, None, "ended" if code == 0 else "exit %d" % code
                state, fault = game.restart(data)
                return k, state, fault
            for k, state, fault in pool.map(one, batch):
                if fault == "ended":
                    done = True
                elif fault:
                    faults.append("after commit %d: %s" % (k, fault))
                elif not done:
                    states[k] = state
            n += len(batch)
    return states, faults


def action_steps(game, states):
    """The distinct economies of the uninterrupted play, in order, with the start's."""
    data = game.folder("fresh")
    start, fault = game.restart(data)
    if fault:
        raise SystemExit("a fresh start fails: " + fault)
    steps = [economy(start)]
    for k in sorted(states):
        point = economy(states[k])
        if point != steps[-1]:
            steps.append(point)
    return steps


def check_steps(steps):
    faults = []
    if len(steps) != len(ACTIONS) + 1:
        faults.append("%d saved steps for %d actions: an action is split or missing" % (len(steps) - 1, len(ACTIONS)))
    for (name, allowed, required), before, after in zip(ACTIONS, steps, steps[1:]):
        keys = changed(before, after)
        if not required <= keys <= allowed:
            faults.append("%s changed %s, not all of %s within %s" % (name, sorted(keys), sorted(required),
                                                                     sorted(allowed)))
    return faults


def random_kills(game, jobs, count, seconds, known, seed):
    rng = random.Random(seed)
    delays = [rng.uniform(0, seconds) for _ in range(count)]
    def one(index):
        data = game.folder("random-%d" % index)
        game.play(data, kill_after=delays[index])
        if not os.path.exists(os.path.join(data, "prefs.db")):
            return None  # killed before the save existed: a first start again
        state, fault = game.restart(data)
        return fault or check_state(state, known)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return ["random kill %d (%.3f s): %s" % (i, delays[i], f)
                for i, f in enumerate(pool.map(one, range(count))) if f]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--random-kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 4))
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="lt-kill-") as work:
        game = Game(args.game, args.script, work)
        began = time.monotonic()
        game.play(game.folder("whole"))
        seconds = (time.monotonic() - began) * 1.2
        states, faults = kill_after_each_commit(game, args.jobs)
        steps = action_steps(game, states)
        faults += check_steps(steps)
        known = set(steps)
        faults += ["after commit %d: %s" % (k, f) for k, s in sorted(states.items()) if (f := check_state(s, known))]
        faults += random_kills(game, args.jobs, args.random_kills, seconds, known, args.seed)
        print("kills after each commit: %d; random kills: %d; actions: %d; faults: %d"
              % (len(states), args.random_kills, len(steps) - 1, len(faults)))
        for fault in faults:
            print("FAULT " + fault)
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
