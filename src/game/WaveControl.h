#pragma once

struct EnemyInWorld;

// What the game controller asks of the wave generator; the battle's generator implements it.
class WaveControl {
public:
    virtual ~WaveControl() = default;
    // The run starts at wave 0 of the current world with the world's start coins, spawning started.
    virtual void InitLevel() = 0;
    // Stops every timed routine of the generator: no further spawning.
    virtual void StopSpawning() = 0;
    // Wave index reached in the current run, from 0 (the wave count after a won world).
    virtual int CurrentWave() const = 0;
    // Number of worlds the generator can play (the length of its world list).
    virtual int WorldCount() const = 0;
    // The record of a world by its index; none outside the list.
    virtual const EnemyInWorld* WorldRecord(int world) const = 0;
};
