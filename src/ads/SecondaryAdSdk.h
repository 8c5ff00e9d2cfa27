#pragma once

#include <string>

// What the game asks of the secondary ad network: initialise it once for a game id, then load
// and show units by id. Every result goes to the listener given with the call.
class SecondaryAdSdk {
public:
    enum class INIT_ERROR { INTERNAL_ERROR, INVALID_ARGUMENT };
    enum class LOAD_ERROR { NOT_INITIALIZED, NO_FILL, INTERNAL_ERROR };
    enum class SHOW_ERROR { NOT_INITIALIZED, NOT_READY, PLAYER_ERROR };
    // How a show that ran ended; only COMPLETED pays.
    enum class COMPLETION_STATE { SKIPPED, COMPLETED, UNKNOWN };

    class InitializationListener {
    public:
        virtual ~InitializationListener() = default;
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(INIT_ERROR error, const std::string& message) = 0;
    };
    class LoadListener {
    public:
        virtual ~LoadListener() = default;
        virtual void OnSecondaryAdsAdLoaded(const std::string& adUnitId) = 0;
        virtual void OnSecondaryAdsFailedToLoad(const std::string& adUnitId, LOAD_ERROR error,
                                                const std::string& message) = 0;
    };
    class ShowListener {
    public:
        virtual ~ShowListener() = default;
        virtual void OnSecondaryAdsShowFailure(const std::string& adUnitId, SHOW_ERROR error,
                                               const std::string& message) = 0;
        virtual void OnSecondaryAdsShowStart(const std::string& adUnitId) = 0;
        virtual void OnSecondaryAdsShowClick(const std::string& adUnitId) = 0;
        virtual void OnSecondaryAdsShowComplete(const std::string& adUnitId, COMPLETION_STATE state) = 0;
    };

    virtual ~SecondaryAdSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    // Listeners must outlive the calls they were given to.
    virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) = 0;
    virtual void Load(const std::string& adUnitId, LoadListener* listener) = 0;
    virtual void Show(const std::string& adUnitId, ShowListener* listener) = 0;

    static const char* ErrorName(INIT_ERROR error);
    static const char* ErrorName(LOAD_ERROR error);
    static const char* ErrorName(SHOW_ERROR error);
};
