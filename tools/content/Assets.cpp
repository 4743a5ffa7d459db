// The settings assets that the content folder may hold, one row each. A later area adds its asset here.
#include "content/Content.h"
#include "model/ArinmaPanelData.h"
#include "model/BilgiEkraniSettings.h"
#include "model/BuiltInChats.h"
#include "model/ChatGptSettings.h"
#include "model/CrashHandleData.h"
#include "model/DefaultVariables.h"
#include "model/FocusPanelData.h"
#include "model/Json.h"
#include "model/LevelData.h"
#include "model/MiniGameSettings.h"
#include "model/NotificationMessage.h"
#include "model/OlumlamaData.h"
#include "model/SwipeFingerData.h"
#include "model/TamuaData.h"
#include "model/TerminalSohbet.h"
#include "model/TopBarSlideData.h"
#include "model/TranslatedEditValue.h"
#include "readings/calendar/FortuneClenderData.h"
#include "readings/cardswipe/CardSwipeData.h"
#include "readings/cups/CupPanelData.h"
#include "readings/dice/DiceData.h"
#include "readings/picker/WheelModSelectorData.h"
#include "readings/stacking/BuildingGameData.h"
#include "readings/wheel/SpinWheelSettings.h"

namespace lurova::content {
namespace {

// Holds one settings record behind the Asset interface, so that code walking the assets need not
// know T. T must be a type that Binder::read and toJson both accept, or its row in the table below
// does not compile.
template <class T>
class AssetOf : public Asset {
public:
    // Binds in place, because the binder remembers source lines by the address of each bound
    // value. The asset must stay alive and its value unchanged while those lines are looked up.
    void bind(const Node& tree, Binder& binder) override { binder.read(tree, value); }
    nlohmann::ordered_json json() const override { return toJson(value); }
    // The address comes without its type; whoever casts it back must know T.
    const void* record() const override { return &value; }
    // Gives pointers into value, not copies, so they last no longer than the asset. Types other
    // than the two named below give an empty list.
    std::vector<const Sohbet*> chats() const override
    {
        std::vector<const Sohbet*> chats;
        // The branch must be chosen at compile time: the fields named here do not exist in the
        // other record types, and a plain if would not compile for them.
        if constexpr (std::is_same_v<T, PreferencesObject>) {
            chats = {&value.enerjiKalmadiReklamsiz, &value.enerjiKalmadiPlus, &value.konsantrasyonKalmadi};
        } else if constexpr (std::is_same_v<T, BuiltInChats>) {
            chats = {&value.sohbetBulunamadiSohbeti, &value.sohbetBulunamadiSohbetiEng};
        }
        return chats;
    }

    T value;
};

// One row of the table: the name is both the key for makeAsset and the stem of the asset's file.
struct AssetKind {
    const char* name;
    std::unique_ptr<Asset> (*make)();
};

// Each instance has the same signature whatever T is, which lets rows of different types share one
// array.
template <class T>
std::unique_ptr<Asset> make()
{
    return std::make_unique<AssetOf<T>>();
}

// The file settings/<name>.yaml becomes settings/<name>.json; the app reads it by that name.
const AssetKind kAssets[] = {
    {"Preferences", make<PreferencesObject>},
    {"DefaultVariables", make<DefaultVariables>},
    {"BilgiEkraniSettings", make<BilgiEkraniSettings>},
    {"BuiltInChats", make<BuiltInChats>},
    {"TerminalVeritabani", make<std::vector<TerminalSohbet>>},
    {"ModUsageStat", make<ModUsageStat>},
    {"CrashHandleData", make<CrashHandleData>},
    {"TranslatedEditValues", make<std::vector<TranslatedEditValue>>},
    {"TopBarSlideData", make<TopBarSlideData>},
    {"FocusPanelData", make<FocusPanelData>},
    {"ZoomPanelData", make<ZoomPanelData>},
    {"VideoPanelData", make<VideoPanelData>},
    {"ChatGptSettings", make<ChatGptSettings>},
    {"Notifications", make<Notifications>},
    {"FortuneClenderData", make<FortuneClenderData>},
    {"DiceData", make<DiceData>},
    {"CupPanelData", make<CupPanelData>},
    {"CardSwipeData", make<CardSwipeData>},
    {"BuildingGameData", make<BuildingGameData>},
    {"SpinWheelSettings", make<SpinWheelSettings>},
    {"WheelModSelectorData", make<WheelModSelectorData>},
    {"TivraTrisSettings", make<TivraTrisSettings>},
    {"Tivra2048Settings", make<Tivra2048Settings>},
    {"TivraFlowSettings", make<TivraFlowSettings>},
    {"LurovaDotsSettings", make<LurovaDotsSettings>},
    {"OlumlamaData", make<OlumlamaData>},
    {"TamuaData", make<TamuaData>},
    {"ArinmaPanelData", make<ArinmaPanelData>},
    {"SwipeFingerData", make<SwipeFingerData>},
};

} // namespace

// Finds the row by exact, case-sensitive name and hands the caller a new asset whose record is
// still unbound. "DiceData" finds its row; "diceData" gives null, so callers must test the result.
std::unique_ptr<Asset> makeAsset(const QString& name)
{
    for (const AssetKind& kind : kAssets) {
        if (name == QLatin1String(kind.name)) {
            std::unique_ptr<Asset> asset = kind.make();
            // AssetOf does not know its own name, and writeBuild needs it for the path of the JSON
            // file.
            asset->name = name;
            return asset;
        }
    }
    return nullptr;
}

QStringList assetNames()
{
    QStringList names;
    for (const AssetKind& kind : kAssets)
        names << QString::fromLatin1(kind.name);
    return names;
}

} // namespace lurova::content
