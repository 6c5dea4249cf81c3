/*
 * Turns a static table of language codes into translated names, and builds a combo box and a menu
 * from them. The constructor copies the table into two parallel lists, which the name lookup and
 * the combo box read by row. The menu takes its codes from the report's comma-separated list
 * instead, so setLanguages() and setCurrentLanguage() have to come before buildLanguageMenu().
 * Between two rebuilds of the menu the old action group is found again only by its object name or
 * by the pointer passed in.
 */
#include "dizlanguage.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QMetaMethod>

namespace {

// One row of the table. Both pointers refer to string literals, which live as long as the program,
// so rows can be constexpr and need no cleanup.
struct LanguageRow
{
    // Plain ASCII, which is why the constructor can convert it with QLatin1String. This is the
    // value stored in reports and in item data, so it must not be translated.
    const char *code;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools
    // under the context "DIZLanguage"; the lookup happens later through tr(), whose context has to
    // be the same class name. Some names hold non-ASCII letters, such as "Volapük", and tr() reads
    // them as UTF-8.
    const char *name;
};

// "00" first, then the ISO 639-1 codes ordered by their English names. Stored reports name "he" both ways.
constexpr LanguageRow languageTable[] = {
    {"00", QT_TRANSLATE_NOOP("DIZLanguage", "Default")},
    {"ab", QT_TRANSLATE_NOOP("DIZLanguage", "Abkhazian")},
    {"aa", QT_TRANSLATE_NOOP("DIZLanguage", "Afar")},
    {"af", QT_TRANSLATE_NOOP("DIZLanguage", "Afrikaans")},
    {"ak", QT_TRANSLATE_NOOP("DIZLanguage", "Akan")},
    {"sq", QT_TRANSLATE_NOOP("DIZLanguage", "Albanian")},
    {"am", QT_TRANSLATE_NOOP("DIZLanguage", "Amharic")},
    {"ar", QT_TRANSLATE_NOOP("DIZLanguage", "Arabic")},
    {"an", QT_TRANSLATE_NOOP("DIZLanguage", "Aragonese")},
    {"hy", QT_TRANSLATE_NOOP("DIZLanguage", "Armenian")},
    {"as", QT_TRANSLATE_NOOP("DIZLanguage", "Assamese")},
    {"av", QT_TRANSLATE_NOOP("DIZLanguage", "Avaric")},
    {"ae", QT_TRANSLATE_NOOP("DIZLanguage", "Avestan")},
    {"ay", QT_TRANSLATE_NOOP("DIZLanguage", "Aymara")},
    {"az", QT_TRANSLATE_NOOP("DIZLanguage", "Azerbaijani")},
    {"bm", QT_TRANSLATE_NOOP("DIZLanguage", "Bambara")},
    {"ba", QT_TRANSLATE_NOOP("DIZLanguage", "Bashkir")},
    {"eu", QT_TRANSLATE_NOOP("DIZLanguage", "Basque")},
    {"be", QT_TRANSLATE_NOOP("DIZLanguage", "Belarusian")},
    {"bn", QT_TRANSLATE_NOOP("DIZLanguage", "Bengali")},
    {"bh", QT_TRANSLATE_NOOP("DIZLanguage", "Bihari")},
    {"bi", QT_TRANSLATE_NOOP("DIZLanguage", "Bislama")},
    {"bs", QT_TRANSLATE_NOOP("DIZLanguage", "Bosnian")},
    {"br", QT_TRANSLATE_NOOP("DIZLanguage", "Breton")},
    {"bg", QT_TRANSLATE_NOOP("DIZLanguage", "Bulgarian")},
    {"my", QT_TRANSLATE_NOOP("DIZLanguage", "Burmese")},
    {"ca", QT_TRANSLATE_NOOP("DIZLanguage", "Catalan, Valencian")},
    {"km", QT_TRANSLATE_NOOP("DIZLanguage", "Central Khmer")},
    {"ch", QT_TRANSLATE_NOOP("DIZLanguage", "Chamorro")},
    {"ce", QT_TRANSLATE_NOOP("DIZLanguage", "Chechen")},
    {"ny", QT_TRANSLATE_NOOP("DIZLanguage", "Chichewa, Chewa, Nyanja")},
    {"zh", QT_TRANSLATE_NOOP("DIZLanguage", "Chinese")},
    {"cv", QT_TRANSLATE_NOOP("DIZLanguage", "Chuvash")},
    {"kw", QT_TRANSLATE_NOOP("DIZLanguage", "Cornish")},
    {"co", QT_TRANSLATE_NOOP("DIZLanguage", "Corsican")},
    {"cr", QT_TRANSLATE_NOOP("DIZLanguage", "Cree")},
    {"hr", QT_TRANSLATE_NOOP("DIZLanguage", "Croatian")},
    {"cs", QT_TRANSLATE_NOOP("DIZLanguage", "Czech")},
    {"da", QT_TRANSLATE_NOOP("DIZLanguage", "Danish")},
    {"dv", QT_TRANSLATE_NOOP("DIZLanguage", "Divehi, Dhivehi, Maldivian")},
    {"nl", QT_TRANSLATE_NOOP("DIZLanguage", "Dutch, Flemish")},
    {"dz", QT_TRANSLATE_NOOP("DIZLanguage", "Dzongkha")},
    {"en", QT_TRANSLATE_NOOP("DIZLanguage", "English")},
    {"eo", QT_TRANSLATE_NOOP("DIZLanguage", "Esperanto")},
    {"et", QT_TRANSLATE_NOOP("DIZLanguage", "Estonian")},
    {"ee", QT_TRANSLATE_NOOP("DIZLanguage", "Ewe")},
    {"fo", QT_TRANSLATE_NOOP("DIZLanguage", "Faroese")},
    {"fj", QT_TRANSLATE_NOOP("DIZLanguage", "Fijian")},
    {"fi", QT_TRANSLATE_NOOP("DIZLanguage", "Finnish")},
    {"fr", QT_TRANSLATE_NOOP("DIZLanguage", "French")},
    {"ff", QT_TRANSLATE_NOOP("DIZLanguage", "Fulah")},
    {"gd", QT_TRANSLATE_NOOP("DIZLanguage", "Gaelic, Scottish Gaelic")},
    {"gl", QT_TRANSLATE_NOOP("DIZLanguage", "Galician")},
    {"lg", QT_TRANSLATE_NOOP("DIZLanguage", "Ganda")},
    {"ka", QT_TRANSLATE_NOOP("DIZLanguage", "Georgian")},
    {"de", QT_TRANSLATE_NOOP("DIZLanguage", "German")},
    {"gn", QT_TRANSLATE_NOOP("DIZLanguage", "Guaraní")},
    {"gu", QT_TRANSLATE_NOOP("DIZLanguage", "Gujarati")},
    {"ht", QT_TRANSLATE_NOOP("DIZLanguage", "Haitian, Haitian Creole")},
    {"ha", QT_TRANSLATE_NOOP("DIZLanguage", "Hausa")},
    {"he", QT_TRANSLATE_NOOP("DIZLanguage", "Hebrew")},
    {"hi", QT_TRANSLATE_NOOP("DIZLanguage", "Hindi")},
    {"ho", QT_TRANSLATE_NOOP("DIZLanguage", "Hiri Motu")},
    {"hu", QT_TRANSLATE_NOOP("DIZLanguage", "Hungarian")},
    {"is", QT_TRANSLATE_NOOP("DIZLanguage", "Icelandic")},
    {"io", QT_TRANSLATE_NOOP("DIZLanguage", "Ido")},
    {"ig", QT_TRANSLATE_NOOP("DIZLanguage", "Igbo")},
    {"id", QT_TRANSLATE_NOOP("DIZLanguage", "Indonesian")},
    {"ia", QT_TRANSLATE_NOOP("DIZLanguage", "Interlingua (IALA)")},
    {"ie", QT_TRANSLATE_NOOP("DIZLanguage", "Interlingue, Occidental")},
    {"iu", QT_TRANSLATE_NOOP("DIZLanguage", "Inuktitut")},
    {"ik", QT_TRANSLATE_NOOP("DIZLanguage", "Inupiaq")},
    {"ga", QT_TRANSLATE_NOOP("DIZLanguage", "Irish")},
    {"it", QT_TRANSLATE_NOOP("DIZLanguage", "Italian")},
    {"ja", QT_TRANSLATE_NOOP("DIZLanguage", "Japanese")},
    {"jv", QT_TRANSLATE_NOOP("DIZLanguage", "Javanese")},
    {"kl", QT_TRANSLATE_NOOP("DIZLanguage", "Kalaallisut, Greenlandic")},
    {"kn", QT_TRANSLATE_NOOP("DIZLanguage", "Kannada")},
    {"kr", QT_TRANSLATE_NOOP("DIZLanguage", "Kanuri")},
    {"ks", QT_TRANSLATE_NOOP("DIZLanguage", "Kashmiri")},
    {"kk", QT_TRANSLATE_NOOP("DIZLanguage", "Kazakh")},
    {"ki", QT_TRANSLATE_NOOP("DIZLanguage", "Kikuyu, Gikuyu")},
    {"rw", QT_TRANSLATE_NOOP("DIZLanguage", "Kinyarwanda")},
    {"ky", QT_TRANSLATE_NOOP("DIZLanguage", "Kirghiz, Kyrgyz")},
    {"kv", QT_TRANSLATE_NOOP("DIZLanguage", "Komi")},
    {"kg", QT_TRANSLATE_NOOP("DIZLanguage", "Kongo")},
    {"ko", QT_TRANSLATE_NOOP("DIZLanguage", "Korean")},
    {"ku", QT_TRANSLATE_NOOP("DIZLanguage", "Kurdish")},
    {"kj", QT_TRANSLATE_NOOP("DIZLanguage", "Kwanyama, Kuanyama")},
    {"lo", QT_TRANSLATE_NOOP("DIZLanguage", "Lao")},
    {"la", QT_TRANSLATE_NOOP("DIZLanguage", "Latin")},
    {"lv", QT_TRANSLATE_NOOP("DIZLanguage", "Latvian")},
    {"li", QT_TRANSLATE_NOOP("DIZLanguage", "Limburgish, Limburgan, Limburger")},
    {"ln", QT_TRANSLATE_NOOP("DIZLanguage", "Lingala")},
    {"lt", QT_TRANSLATE_NOOP("DIZLanguage", "Lithuanian")},
    {"lu", QT_TRANSLATE_NOOP("DIZLanguage", "Luba-Katanga")},
    {"lb", QT_TRANSLATE_NOOP("DIZLanguage", "Luxembourgish, Letzeburgesch")},
    {"mk", QT_TRANSLATE_NOOP("DIZLanguage", "Macedonian")},
    {"mg", QT_TRANSLATE_NOOP("DIZLanguage", "Malagasy")},
    {"ms", QT_TRANSLATE_NOOP("DIZLanguage", "Malay")},
    {"ml", QT_TRANSLATE_NOOP("DIZLanguage", "Malayalam")},
    {"mt", QT_TRANSLATE_NOOP("DIZLanguage", "Maltese")},
    {"gv", QT_TRANSLATE_NOOP("DIZLanguage", "Manx")},
    {"mi", QT_TRANSLATE_NOOP("DIZLanguage", "Māori")},
    {"mr", QT_TRANSLATE_NOOP("DIZLanguage", "Marathi")},
    {"mh", QT_TRANSLATE_NOOP("DIZLanguage", "Marshallese")},
    {"el", QT_TRANSLATE_NOOP("DIZLanguage", "Modern Greek")},
    {"he", QT_TRANSLATE_NOOP("DIZLanguage", "Modern Hebrew")},
    {"mn", QT_TRANSLATE_NOOP("DIZLanguage", "Mongolian")},
    {"na", QT_TRANSLATE_NOOP("DIZLanguage", "Nauru")},
    {"nv", QT_TRANSLATE_NOOP("DIZLanguage", "Navajo, Navaho")},
    {"ng", QT_TRANSLATE_NOOP("DIZLanguage", "Ndonga")},
    {"ne", QT_TRANSLATE_NOOP("DIZLanguage", "Nepali")},
    {"nd", QT_TRANSLATE_NOOP("DIZLanguage", "North Ndebele")},
    {"se", QT_TRANSLATE_NOOP("DIZLanguage", "Northern Sami")},
    {"no", QT_TRANSLATE_NOOP("DIZLanguage", "Norwegian")},
    {"nb", QT_TRANSLATE_NOOP("DIZLanguage", "Norwegian Bokmål")},
    {"nn", QT_TRANSLATE_NOOP("DIZLanguage", "Norwegian Nynorsk")},
    {"oc", QT_TRANSLATE_NOOP("DIZLanguage", "Occitan (after 1500)")},
    {"oj", QT_TRANSLATE_NOOP("DIZLanguage", "Ojibwa")},
    {"or", QT_TRANSLATE_NOOP("DIZLanguage", "Oriya")},
    {"om", QT_TRANSLATE_NOOP("DIZLanguage", "Oromo")},
    {"os", QT_TRANSLATE_NOOP("DIZLanguage", "Ossetian, Ossetic")},
    {"pi", QT_TRANSLATE_NOOP("DIZLanguage", "Pāli")},
    {"pa", QT_TRANSLATE_NOOP("DIZLanguage", "Panjabi, Punjabi")},
    {"ps", QT_TRANSLATE_NOOP("DIZLanguage", "Pashto, Pushto")},
    {"fa", QT_TRANSLATE_NOOP("DIZLanguage", "Persian")},
    {"pl", QT_TRANSLATE_NOOP("DIZLanguage", "Polish")},
    {"pt", QT_TRANSLATE_NOOP("DIZLanguage", "Portuguese")},
    {"qu", QT_TRANSLATE_NOOP("DIZLanguage", "Quechua")},
    {"ro", QT_TRANSLATE_NOOP("DIZLanguage", "Romanian, Moldavian, Moldovan")},
    {"rm", QT_TRANSLATE_NOOP("DIZLanguage", "Romansh")},
    {"rn", QT_TRANSLATE_NOOP("DIZLanguage", "Rundi")},
    {"ru", QT_TRANSLATE_NOOP("DIZLanguage", "Russian")},
    {"sm", QT_TRANSLATE_NOOP("DIZLanguage", "Samoan")},
    {"sg", QT_TRANSLATE_NOOP("DIZLanguage", "Sango")},
    {"sa", QT_TRANSLATE_NOOP("DIZLanguage", "Sanskrit")},
    {"sc", QT_TRANSLATE_NOOP("DIZLanguage", "Sardinian")},
    {"sr", QT_TRANSLATE_NOOP("DIZLanguage", "Serbian")},
    {"sn", QT_TRANSLATE_NOOP("DIZLanguage", "Shona")},
    {"ii", QT_TRANSLATE_NOOP("DIZLanguage", "Sichuan Yi, Nuosu")},
    {"sd", QT_TRANSLATE_NOOP("DIZLanguage", "Sindhi")},
    {"si", QT_TRANSLATE_NOOP("DIZLanguage", "Sinhala, Sinhalese")},
    {"cu", QT_TRANSLATE_NOOP("DIZLanguage", "Slavic, Old Slavonic")},
    {"sk", QT_TRANSLATE_NOOP("DIZLanguage", "Slovak")},
    {"sl", QT_TRANSLATE_NOOP("DIZLanguage", "Slovene")},
    {"so", QT_TRANSLATE_NOOP("DIZLanguage", "Somali")},
    {"nr", QT_TRANSLATE_NOOP("DIZLanguage", "South Ndebele")},
    {"st", QT_TRANSLATE_NOOP("DIZLanguage", "Southern Sotho")},
    {"es", QT_TRANSLATE_NOOP("DIZLanguage", "Spanish, Castilian")},
    {"su", QT_TRANSLATE_NOOP("DIZLanguage", "Sundanese")},
    {"sw", QT_TRANSLATE_NOOP("DIZLanguage", "Swahili")},
    {"ss", QT_TRANSLATE_NOOP("DIZLanguage", "Swati")},
    {"sv", QT_TRANSLATE_NOOP("DIZLanguage", "Swedish")},
    {"tl", QT_TRANSLATE_NOOP("DIZLanguage", "Tagalog")},
    {"ty", QT_TRANSLATE_NOOP("DIZLanguage", "Tahitian")},
    {"tg", QT_TRANSLATE_NOOP("DIZLanguage", "Tajik")},
    {"ta", QT_TRANSLATE_NOOP("DIZLanguage", "Tamil")},
    {"tt", QT_TRANSLATE_NOOP("DIZLanguage", "Tatar")},
    {"te", QT_TRANSLATE_NOOP("DIZLanguage", "Telugu")},
    {"th", QT_TRANSLATE_NOOP("DIZLanguage", "Thai")},
    {"bo", QT_TRANSLATE_NOOP("DIZLanguage", "Tibetan")},
    {"ti", QT_TRANSLATE_NOOP("DIZLanguage", "Tigrinya")},
    {"to", QT_TRANSLATE_NOOP("DIZLanguage", "Tonga (Tonga Islands)")},
    {"ts", QT_TRANSLATE_NOOP("DIZLanguage", "Tsonga")},
    {"tn", QT_TRANSLATE_NOOP("DIZLanguage", "Tswana")},
    {"tr", QT_TRANSLATE_NOOP("DIZLanguage", "Turkish")},
    {"tk", QT_TRANSLATE_NOOP("DIZLanguage", "Turkmen")},
    {"tw", QT_TRANSLATE_NOOP("DIZLanguage", "Twi")},
    {"ug", QT_TRANSLATE_NOOP("DIZLanguage", "Uighur, Uyghur")},
    {"uk", QT_TRANSLATE_NOOP("DIZLanguage", "Ukrainian")},
    {"ur", QT_TRANSLATE_NOOP("DIZLanguage", "Urdu")},
    {"uz", QT_TRANSLATE_NOOP("DIZLanguage", "Uzbek")},
    {"ve", QT_TRANSLATE_NOOP("DIZLanguage", "Venda")},
    {"vi", QT_TRANSLATE_NOOP("DIZLanguage", "Vietnamese")},
    {"vo", QT_TRANSLATE_NOOP("DIZLanguage", "Volapük")},
    {"wa", QT_TRANSLATE_NOOP("DIZLanguage", "Walloon")},
    {"cy", QT_TRANSLATE_NOOP("DIZLanguage", "Welsh")},
    {"fy", QT_TRANSLATE_NOOP("DIZLanguage", "Western Frisian")},
    {"wo", QT_TRANSLATE_NOOP("DIZLanguage", "Wolof")},
    {"xh", QT_TRANSLATE_NOOP("DIZLanguage", "Xhosa")},
    {"yi", QT_TRANSLATE_NOOP("DIZLanguage", "Yiddish")},
    {"yo", QT_TRANSLATE_NOOP("DIZLanguage", "Yoruba")},
    {"za", QT_TRANSLATE_NOOP("DIZLanguage", "Zhuang, Chuang")},
    {"zu", QT_TRANSLATE_NOOP("DIZLanguage", "Zulu")},
};

// The name is the key by which the next rebuild finds the group to remove, so the search and the
// naming in buildLanguageMenu() must both use this constant.
const QString defaultGroupName = QStringLiteral("DIZLanguageActionGroup");

// The main window lies above this folder, so its slot is found through its meta-object.
void connectToMainWindow(QActionGroup *group, QWidget *parent)
{
    // inherits() compares class names along the whole inheritance chain, so a class derived from
    // DIZMainWindow qualifies too, and no header of that class is needed. With another parent, or
    // none, the group stays unconnected and the caller has to listen to it.
    if (!parent || !parent->inherits("DIZMainWindow"))
        return;
    const QMetaObject *meta = parent->metaObject();
    // The signature must be in Qt's normalized form, without spaces or a parameter name, as
    // indexOfSlot() compares text. The search includes slots inherited from base classes. A slot
    // that is renamed still compiles here but gives -1, and then no connection is made.
    const int slot = meta->indexOfSlot("languageChangeByAction(QAction*)");
    if (slot < 0)
        return;
    // The connect() overload that takes a slot as QMetaMethod needs the signal in the same form,
    // so triggered() is looked up by its signature as well.
    const QMetaObject *groupMeta = group->metaObject();
    const QMetaMethod triggered = groupMeta->method(groupMeta->indexOfSignal("triggered(QAction*)"));
    // Qt drops the connection when either object is destroyed, so a retired group needs no
    // explicit disconnect.
    QObject::connect(group, triggered, parent, meta->method(slot));
}

} // namespace

// The names are translated once, here. A translator installed later does not change them, so a new
// object is needed to show the names in another interface language.
DIZLanguage::DIZLanguage(QObject *parent) : QObject(parent)
{
    m_codes.reserve(int(std::size(languageTable)));
    m_names.reserve(int(std::size(languageTable)));
    // Both lists are filled in the same pass, so an index means the same table row in each.
    // languageName() and fillComboBox() depend on that, and nothing else may be added to one list
    // alone.
    for (const LanguageRow &row : languageTable) {
        m_codes.append(QLatin1String(row.code));
        m_names.append(tr(row.name));
    }
}

QString DIZLanguage::languageName(const QString &code) const
{
    // The comparison is exact and case-sensitive: "de" gives German, while "DE" gives -1 and so an
    // empty name. For a code with two rows indexOf() stops at the first, so "he" gives "Hebrew"
    // and not "Modern Hebrew".
    const int row = m_codes.indexOf(code);
    return row < 0 ? QString() : m_names.at(row);
}

// The combo is not cleared first, so calling this twice doubles its entries. In a combo that was
// empty, the entry index equals the index in codes(). Both "he" rows appear, with different texts
// and the same data, so a search by data finds the first.
void DIZLanguage::fillComboBox(QComboBox *combo)
{
    for (int row = 0; row < m_codes.size(); ++row)
        combo->addItem(m_names.at(row), m_codes.at(row));
}

QString DIZLanguage::languageGroupName()
{
    return defaultGroupName;
}

// Works in a strict order: read the codes, retire the old groups, create and connect the new
// group, then empty the menu and fill it again. The retired actions outlive the call, but clear()
// has already taken them out of the menu.
void DIZLanguage::buildLanguageMenu(QMenu *menu, QActionGroup *group, QWidget *parent)
{
    // Checked before anything is touched, so with an empty list the previous menu and its group
    // stay usable.
    const QStringList codes = reportCodes();
    if (codes.isEmpty())
        return;
    // The main window keeps no group of its own, so the one made by the last rebuild is found by its name. The
    // rebuild can run while Qt walks the window's children, as when showing the window activates a document, so
    // the old groups lose their name at once and go only when control returns to the event loop.
    const auto retire = [](QActionGroup *old) {
        // Without a name the group no longer matches a search for languageGroupName(), although it
        // is still a child of the parent until it is deleted.
        old->setObjectName(QString());
        // Deleting the group deletes the actions that are its children, and a destroyed action
        // removes itself from the widgets that show it.
        old->deleteLater();
    };
    if (parent) {
        // findChildren() returns a finished list, so clearing names inside the loop does not
        // disturb it. The search stops at direct children: a group of the same name deeper in the
        // object tree belongs to something else and is kept. The group passed in is skipped
        // because it is retired just below.
        for (QActionGroup *previous :
             parent->findChildren<QActionGroup *>(defaultGroupName, Qt::FindDirectChildrenOnly))
            if (previous != group)
                retire(previous);
    }
    // Handled apart from the loop, as this group may have another name or another parent, and the
    // search would then miss it.
    if (group)
        retire(group);

    // Created only after the search above, which would otherwise find the new group under the
    // parent and retire it at once. An action group is exclusive by default, so choosing one
    // language unchecks the previous one.
    auto *newGroup = new QActionGroup(parent);
    newGroup->setObjectName(defaultGroupName);
    connectToMainWindow(newGroup, parent);
    // clear() deletes only actions that the menu itself owns. Those of the old group are merely
    // taken out, and they go with their group.
    menu->clear();
    // A code that the table lacks still gets an entry: its text is empty, but its data holds the
    // code.
    for (const QString &code : codes) {
        // A child of the group, so the next rebuild deletes it with the group.
        auto *action = new QAction(languageName(code), newGroup);
        action->setCheckable(true);
        // The visible text is translated and can repeat, so the code travels with the action, the
        // only argument that triggered() passes on.
        action->setData(code);
        // With the languages "00,de" and the current language "de", the second entry is checked.
        // If the current language is not in the list, none is. setChecked() does not emit
        // triggered(), so building the menu does not switch the language.
        action->setChecked(code == m_currentLanguage);
        newGroup->addAction(action);
        menu->addAction(action);
    }
}

// Splits without trimming or removing duplicates: "00,en,,de" gives "00", "en" and "de", but "en,
// de" gives " de" with its space, which matches no table row.
QStringList DIZLanguage::reportCodes() const
{
    return m_languages.split(QLatin1Char(','), Qt::SkipEmptyParts);
}
