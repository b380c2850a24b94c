/*
 * Keeps a table of texts by id and writes one of them into a text component. Entries come in
 * through Creat_Id_Data, and LanguageChange looks its key up a single time as it starts, so an
 * entry must be in the table before then to be shown.
 */
#include "frame/portraits/language.h"

#include "platform/device/settings.h"
#include "platform/scene/world.h"
#include "platform/ui/text/text.h"

namespace tactics {

Ref<LanguageData> LanguageData::CreateLanguageData(int _id, std::string _strKey,
                                                   std::string _langChs, std::string _langTC,
                                                   std::string _langJP) {
    const Ref<LanguageData> data = New<LanguageData>();
    data->id = _id;
    data->StrKey = std::move(_strKey);
    data->LangChs = std::move(_langChs);
    data->LangTC = std::move(_langTC);
    data->LangJP = std::move(_langJP);
    return data;
}

void CMgrLanguage::Creat_Id_Data(int _id, std::string _strKey, std::string _langChs,
                                 std::string _langTC, std::string _langJP) {
    const Ref<LanguageData> data = LanguageData::CreateLanguageData(
        _id, std::move(_strKey), std::move(_langChs), std::move(_langTC), std::move(_langJP));
    const Dictionary<int, Ref<LanguageData>>& table = Instance().mLanguageDatas;
    // For a repeated id the first entry stays, and the object just built for the second is
    // released with its Ref at the end of the method.
    if (!table.ContainsKey(_id)) {
        table.Add(_id, data);
    }
}

void LanguageChange::OnStart() {
    const Handle<Text> text = Owner().GetComponent<Text>();
    const Dictionary<int, Ref<LanguageData>>& table = CMgrLanguage::Instance().mLanguageDatas;
    // With no text component, table or entry, the text keeps what it already shows.
    if (!text || !table || !table.ContainsKey(mLanguageKey)) {
        return;
    }
    // The setting is read, but the simplified Chinese column is shown whatever it holds.
    [[maybe_unused]] const int language = Service<Settings>().GetInt("GameLanguage", 0);
    text->text = (*table.Find(mLanguageKey))->LangChs;
}

}  // namespace tactics
