// The respellings are chosen so that the regular rules give the standard form: 꽃잎 is kept as 꽃닢, which the
// rules say [꼰닙]; 서울역 as 서울녁, said [서울력]; 맛없 as 맏업, said [마덥]; 갈등 as 갈뜽.

#include "pronounce/Lexicon.h"

#include <QHash>
#include <QList>
#include <QStringView>

#include <algorithm>

namespace varnix::pron {

namespace {

struct Entry {
    const char16_t *written;
    const char16_t *respelled;
};

constexpr Entry kEntries[] = {
    // ㄴ inserted before 이 야 여 요 유 where a compound's second part begins with them; after ㄹ it is said ㄹ.
    {u"솜이불", u"솜니불"},
    {u"홑이불", u"홑니불"},
    {u"막일", u"막닐"},
    {u"삯일", u"삯닐"},
    {u"맨입", u"맨닙"},
    {u"헛일", u"헛닐"},
    {u"앞일", u"앞닐"},
    {u"옛일", u"옛닐"},
    {u"뒷일", u"뒷닐"},
    {u"집일", u"집닐"},
    {u"부엌일", u"부엌닐"},
    {u"영업일", u"영업닐"},
    {u"꽃잎", u"꽃닢"},
    {u"나뭇잎", u"나뭇닢"},
    {u"깻잎", u"깻닢"},
    {u"베갯잇", u"베갯닛"},
    {u"한여름", u"한녀름"},
    {u"늦여름", u"늦녀름"},
    {u"색연필", u"색년필"},
    {u"색유리", u"색뉴리"},
    {u"직행열차", u"직행녈차"},
    {u"늑막염", u"늑막념"},
    {u"맹장염", u"맹장념"},
    {u"콩엿", u"콩녓"},
    {u"담요", u"담뇨"},
    {u"눈요기", u"눈뇨기"},
    {u"영업용", u"영업뇽"},
    {u"식용유", u"식용뉴"},
    {u"백분율", u"백분뉼"},
    {u"밤윷", u"밤늋"},
    {u"뒷윷", u"뒷늋"},
    {u"도리깻열", u"도리깻녈"},
    {u"내복약", u"내복냑"},
    {u"신여성", u"신녀성"},
    {u"남존여비", u"남존녀비"},
    {u"서른여섯", u"서른녀섯"},
    {u"십육", u"십뉵"},
    {u"들일", u"들닐"},
    {u"일일이", u"일닐이"},
    {u"솔잎", u"솔닢"},
    {u"설익", u"설닉"},
    {u"물약", u"물냑"},
    {u"알약", u"알냑"},
    {u"물엿", u"물녓"},
    {u"불여우", u"불녀우"},
    {u"서울역", u"서울녁"},
    {u"휘발유", u"휘발뉴"},
    {u"유들유들", u"유들뉴들"},
    {u"스물여섯", u"스물녀섯"},

    // Compounds and Sino-Korean words with a tense consonant the spelling does not show.
    {u"문고리", u"문꼬리"},
    {u"눈동자", u"눈똥자"},
    {u"산새", u"산쌔"},
    {u"손재주", u"손째주"},
    {u"길가", u"길까"},
    {u"물동이", u"물똥이"},
    {u"발바닥", u"발빠닥"},
    {u"굴속", u"굴쏙"},
    {u"술잔", u"술짠"},
    {u"바람결", u"바람껼"},
    {u"잠결", u"잠껼"},
    {u"그믐달", u"그믐딸"},
    {u"초승달", u"초승딸"},
    {u"아침밥", u"아침빱"},
    {u"비빔밥", u"비빔빱"},
    {u"강가", u"강까"},
    {u"등불", u"등뿔"},
    {u"창살", u"창쌀"},
    {u"강줄기", u"강쭐기"},
    {u"물고기", u"물꼬기"},
    {u"물가", u"물까"},
    {u"손가락", u"손까락"},
    {u"발가락", u"발까락"},
    {u"봄비", u"봄삐"},
    {u"밤길", u"밤낄"},
    {u"산길", u"산낄"},
    {u"눈병", u"눈뼝"},
    {u"빵집", u"빵찝"},
    {u"술집", u"술찝"},
    {u"문법", u"문뻡"},
    {u"치과", u"치꽈"},
    {u"인기", u"인끼"},
    {u"사건", u"사껀"},
    {u"조건", u"조껀"},
    {u"여권", u"여꿘"},
    {u"인권", u"인꿘"},
    {u"성격", u"성껵"},
    {u"글자", u"글짜"},
    {u"문자", u"문짜"},
    {u"용돈", u"용똔"},
    {u"점수", u"점쑤"},
    {u"평가", u"평까"},
    {u"가능성", u"가능썽"},
    // Sino-Korean: ㄷ ㅅ ㅈ after ㄹ are tense.
    {u"갈등", u"갈뜽"},
    {u"갈증", u"갈쯩"},
    {u"결단", u"결딴"},
    {u"결석", u"결썩"},
    {u"결승", u"결씅"},
    {u"결심", u"결씸"},
    {u"결정", u"결쩡"},
    {u"결제", u"결쩨"},
    {u"달성", u"달썽"},
    {u"말살", u"말쌀"},
    {u"몰상식", u"몰쌍식"},
    {u"물자", u"물짜"},
    {u"물질", u"물찔"},
    {u"발달", u"발딸"},
    {u"발동", u"발똥"},
    {u"발사", u"발싸"},
    {u"발생", u"발쌩"},
    {u"발전", u"발쩐"},
    {u"별도", u"별또"},
    {u"불세출", u"불쎄출"},
    {u"불소", u"불쏘"},
    {u"설득", u"설뜩"},
    {u"설정", u"설쩡"},
    {u"솔직", u"솔찍"},
    {u"실수", u"실쑤"},
    {u"실시", u"실씨"},
    {u"실적", u"실쩍"},
    {u"실제", u"실쩨"},
    {u"실종", u"실쫑"},
    {u"열대", u"열때"},
    {u"열심", u"열씸"},
    {u"열정", u"열쩡"},
    {u"일단", u"일딴"},
    {u"일등", u"일뜽"},
    {u"일상", u"일쌍"},
    {u"일시", u"일씨"},
    {u"일정", u"일쩡"},
    {u"일종", u"일쫑"},
    {u"일주일", u"일쭈일"},
    {u"절대", u"절때"},
    {u"절도", u"절또"},
    {u"절정", u"절쩡"},
    {u"철도", u"철또"},
    {u"출동", u"출똥"},
    {u"출석", u"출썩"},
    {u"출신", u"출씬"},
    {u"출장", u"출짱"},
    {u"필수", u"필쑤"},
    {u"활동", u"활똥"},
    // After the ending -(으)ㄹ, ㄱ ㄷ ㅅ ㅈ are tense.
    {u"을게", u"을께"},
    {u"을걸", u"을껄"},
    {u"을수록", u"을쑤록"},
    {u"을지", u"을찌"},
    {u"할게", u"할께"},
    {u"할걸", u"할껄"},
    {u"할수록", u"할쑤록"},
    {u"할지", u"할찌"},
    {u"갈게", u"갈께"},
    {u"올게", u"올께"},
    {u"볼게", u"볼께"},
    {u"줄게", u"줄께"},

    // ㄴ before ㄹ said ㄴ, and the ㄹ said ㄴ too.
    {u"의견란", u"의견난"},
    {u"임진란", u"임진난"},
    {u"생산량", u"생산냥"},
    {u"생산력", u"생산녁"},
    {u"결단력", u"결딴녁"},
    {u"판단력", u"판단녁"},
    {u"공권력", u"공꿘녁"},
    {u"동원령", u"동원녕"},
    {u"상견례", u"상견녜"},
    {u"횡단로", u"횡단노"},
    {u"등산로", u"등산노"},
    {u"신문로", u"신문노"},
    {u"이원론", u"이원논"},
    {u"음운론", u"음운논"},
    {u"입원료", u"입원뇨"},
    {u"구근류", u"구근뉴"},

    // A final before the vowel of a new morpheme is said as its neutral sound, and that sound is linked.
    {u"맛없", u"맏업"},
    {u"멋없", u"먿업"},
    {u"겉옷", u"걷옷"},
    {u"헛웃음", u"헏웃음"},
    {u"젖어미", u"젇어미"},
    {u"첫인상", u"처딘상"}, // linked already: ㄷ before a new morpheme's 이 stays ㄷ,
    {u"웃어른", u"욷어른"},
    {u"몇월", u"멷월"},
    {u"값어치", u"갑어치"},

    // 넓 said 넙 in a few words.
    {u"넓죽", u"넙죽"},
    {u"넓둥", u"넙둥"},
    {u"넓적", u"넙적"},

    // Letter names: the final of 디귿 지읒 치읓 키읔 티읕 피읖 히읗 links as ㅅ ㄱ ㅂ.
    {u"디귿", u"디긋"},
    {u"지읒", u"지읏"},
    {u"치읓", u"치읏"},
    {u"키읔", u"키윽"},
    {u"티읕", u"티읏"},
    {u"피읖", u"피읍"},
    {u"히읗", u"히읏"},
};

// Entries by first syllable, longest first.
const QHash<char16_t, QList<const Entry *>> &index() {
    static const QHash<char16_t, QList<const Entry *>> table = [] {
        QHash<char16_t, QList<const Entry *>> result;
        for (const Entry &entry : kEntries)
            result[entry.written[0]].append(&entry);
        for (QList<const Entry *> &list : result)
            std::stable_sort(list.begin(), list.end(), [](const Entry *a, const Entry *b) {
                return std::char_traits<char16_t>::length(a->written) > std::char_traits<char16_t>::length(b->written);
            });
        return result;
    }();
    return table;
}

} // namespace

void respellLexicalWords(QChar *word, qsizetype count) {
    const auto &table = index();
    for (qsizetype i = 0; i < count;) {
        const auto found = table.constFind(word[i].unicode());
        qsizetype step = 1;
        if (found != table.constEnd()) {
            for (const Entry *entry : *found) {
                const QStringView written(entry->written);
                if (written.size() > count - i || QStringView(word + i, written.size()) != written)
                    continue;
                const QStringView respelled(entry->respelled);
                std::copy(respelled.begin(), respelled.end(), word + i);
                step = written.size();
                break;
            }
        }
        i += step;
    }
}

QList<std::pair<QString, QString>> lexiconEntries() {
    QList<std::pair<QString, QString>> result;
    for (const Entry &entry : kEntries)
        result.append({QString::fromUtf16(entry.written), QString::fromUtf16(entry.respelled)});
    return result;
}

} // namespace varnix::pron
