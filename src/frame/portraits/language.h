#pragma once

#include "frame/manager.h"
#include "platform/core/dictionary.h"

namespace tactics {

/// One entry of the text table, in three languages.
struct LanguageData : Record {
    int id = 0;
    std::string StrKey;
    std::string LangChs;  // simplified Chinese
    std::string LangTC;   // traditional Chinese
    std::string LangJP;   // Japanese

    static Ref<LanguageData> CreateLanguageData(int _id, std::string _strKey, std::string _langChs,
                                                std::string _langTC, std::string _langJP);
};

/// The text table that the scripts fill. It only grows, and the first entry of an id stays.
class CMgrLanguage : public MgrBase<CMgrLanguage> {
public:
    enum class LanguageType { LanguageType_CHS = 1, LanguageType_TC = 2, LanguageType_JP = 3 };

    Dictionary<int, Ref<LanguageData>> mLanguageDatas;

    std::string GetName() const override { return "CMgrLanguage"; }

    static void Creat_Id_Data(int _id, std::string _strKey, std::string _langChs,
                              std::string _langTC, std::string _langJP);
};

/// Fills the text on its object from the table when it first becomes active.
class LanguageChange : public Component {
public:
    int mLanguageKey = 0;

    void OnStart() override;
};

}  // namespace tactics
