#pragma once
// AdMediator: where an advertising service would act. No service is
// attached: the start-up hook does nothing and the between-rounds hook shows
// nothing. Kept so the callers stay where a service would need them.
// Stateless.
class AdMediator {
public:
    static void InitOnce() {}
    // Between rounds, before the next screen opens; answers true (the
    // caller does not use the answer).
    static bool UpdateIt() { return true; }
};
