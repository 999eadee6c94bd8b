#pragma once
// UIController: the answer types shared by the dialog box and its callers.
#include <functional>

class UIController {
public:
    enum class DialogResult { Yes = 0, No = 1 };
    using DialogResultDelegate = std::function<void(DialogResult)>;
};
