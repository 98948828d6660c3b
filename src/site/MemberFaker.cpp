/*
 * Derives a made-up member from its member number alone. A splitmix64 hash of the number drives
 * the choices that may repeat: title, names, address, and the optional telephone and e-mail. The
 * scatter map, one-to-one on its range, yields the fields that must differ between members: birth
 * day with serial, the cell number and the card number. Word lists are fixed arrays indexed by
 * hash modulo their size. luhnCheckDigit completes the identity and card numbers.
 */
#include "site/MemberFaker.h"

#include <QDate>
#include <array>
#include <numeric>

namespace {

// The array sizes are part of the types, so pick's modulus follows automatically when a list is
// lengthened.
const std::array<const char*, 48> femaleNames = {
    "Anele",   "Ayanda",    "Busisiwe", "Carla",     "Chantel",  "Dineo",   "Elmarie",
    "Fatima",  "Gugu",      "Hannelie", "Ilse",      "Jessica",  "Karabo",  "Khanyisa",
    "Lerato",  "Lindiwe",   "Mapaseka", "Marietjie", "Michelle", "Naledi",  "Nokuthula",
    "Nomsa",   "Nosipho",   "Palesa",   "Precious",  "Priya",    "Refilwe", "Rochelle",
    "Sarah",   "Sibongile", "Sindi",    "Tarryn",    "Thandeka", "Thandi",  "Tshegofatso",
    "Unathi",  "Vanessa",   "Wilma",    "Xoliswa",   "Yolandi",  "Zanele",  "Zinhle",
    "Aaliyah", "Bronwyn",   "Candice",  "Deshni",    "Esther",   "Lwazi"};
const std::array<const char*, 48> maleNames = {
    "Andile",  "Bongani", "Brandon",  "Charl",    "Dawid",    "Deon",       "Ettienne", "Faizel",
    "Gert",    "Hannes",  "Imran",    "Jacques",  "Johan",    "Kabelo",     "Kagiso",   "Lebo",
    "Lungile", "Mandla",  "Mpho",     "Muhammed", "Neo",      "Nkosinathi", "Pieter",   "Pravin",
    "Riaan",   "Ruan",    "Sandile",  "Sibusiso", "Sipho",    "Thabo",      "Themba",   "Tshepo",
    "Tumelo",  "Vusi",    "Werner",   "Wian",     "Xolani",   "Yusuf",      "Zola",     "Ashwin",
    "Bradley", "Clive",   "Dumisani", "Eugene",   "Francois", "Kurt",       "Lwandile", "Musa"};
// Some surnames contain spaces; the e-mail address strips them.
const std::array<const char*, 96> surnames = {
    "Adams",      "Abrahams",    "Baloyi",   "Bezuidenhout", "Botha",     "Buthelezi",
    "Cele",       "Chetty",      "Coetzee",  "Daniels",      "De Klerk",  "Dlamini",
    "Du Plessis", "Engelbrecht", "Erasmus",  "Ferreira",     "Fourie",    "Govender",
    "Gumede",     "Hendricks",   "Jacobs",   "Jansen",       "Joubert",   "Khan",
    "Khumalo",    "Kruger",      "Le Roux",  "Lombard",      "Louw",      "Mabaso",
    "Madonsela",  "Mahlangu",    "Makhanya", "Maluleke",     "Marais",    "Mathebula",
    "Mazibuko",   "Mbatha",      "Mkhize",   "Mnisi",        "Modise",    "Mofokeng",
    "Mokoena",    "Molefe",      "Moloi",    "Mthembu",      "Mtshali",   "Naidoo",
    "Ndlovu",     "Ngcobo",      "Ngubane",  "Nkosi",        "Nel",       "Ntuli",
    "Olivier",    "Padayachee",  "Petersen", "Pillay",       "Pretorius", "Qwabe",
    "Ramaphosa",  "Reddy",       "Rossouw",  "Sampson",      "Shabalala", "Shezi",
    "Sibiya",     "Sithole",     "Smit",     "Steyn",        "Swanepoel", "Tau",
    "Thomas",     "Tshabalala",  "Uys",      "Van Niekerk",  "Van Wyk",   "Van der Merwe",
    "Venter",     "Vilakazi",    "Visser",   "Williams",     "Xaba",      "Zondi",
    "Zulu",       "Zwane",       "Moodley",  "Maharaj",      "Kotze",     "Meyer",
    "Bester",     "Cloete",      "Booysen",  "Arendse",      "Isaacs",    "October"};
const std::array<const char*, 24> streets = {
    "Church", "Main",   "Voortrekker", "Jan Smuts",   "Nelson Mandela", "Long",
    "Oak",    "Protea", "Beach",       "Station",     "Market",         "Kerk",
    "Hill",   "Park",   "Rivonia",     "Louis Botha", "Durban",         "Victoria",
    "Bree",   "Loop",   "Umgeni",      "Florida",     "Commissioner",   "Pretorius"};
const std::array<const char*, 4> streetKinds = {"Street", "Road", "Avenue", "Drive"};
// Each town is paired with its post code, so one index picks both and they always match.
const std::array<std::array<const char*, 2>, 16> towns = {{{"Johannesburg", "2001"},
                                                           {"Soweto", "1804"},
                                                           {"Pretoria", "0002"},
                                                           {"Cape Town", "8001"},
                                                           {"Bellville", "7530"},
                                                           {"Durban", "4001"},
                                                           {"Pietermaritzburg", "3201"},
                                                           {"Gqeberha", "6001"},
                                                           {"East London", "5201"},
                                                           {"Bloemfontein", "9301"},
                                                           {"Polokwane", "0700"},
                                                           {"Mbombela", "1200"},
                                                           {"Kimberley", "8301"},
                                                           {"Rustenburg", "0300"},
                                                           {"George", "6529"},
                                                           {"Welkom", "9460"}}};
// The 19 prefixes match the factor 19 in the cell-number range, which is split into prefix and
// subscriber below.
const std::array<const char*, 19> cellPrefixes = {"060", "061", "062", "063", "064", "065", "066",
                                                  "067", "068", "071", "072", "073", "074", "076",
                                                  "078", "079", "082", "083", "084"};
const std::array<const char*, 3> mailDomains = {"example.com", "example.net", "example.org"};

// A well-mixed 64-bit hash (splitmix64) for the choices that may repeat between members.
quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The numbers that must differ between members: n -> (n * factor + offset) mod modulus is one to
// one on 0 .. modulus - 1 when factor and modulus share no divisor, and spreads neighbours far
// apart, so that prefixes are spread like real ones.
qint64 scatter(qint64 n, qint64 factor, qint64 offset, qint64 modulus)
{
    while (std::gcd(factor, modulus) != 1) ++factor;
    // Example: n 2, factor 3, offset 1, modulus 10 gives (2 * 3 + 1) % 10 = 7.
    return (n % modulus * factor + offset) % modulus;
}

template <size_t N>
const char* pick(const std::array<const char*, N>& list, quint64 hash)
{
    // The hash is reduced modulo the list size, so any hash value gives a valid index.
    return list[hash % N];
}

QByteArray digits(qint64 number, int width)
{
    // Pads on the left with zeros: digits(42, 4) gives "0042". A number longer than width is kept
    // whole.
    return QByteArray::number(number).rightJustified(width, '0');
}

// Birth dates from 1940 to 2006: the members are 18 and older.
const QDate firstBirthDate(1940, 1, 1);
// Counts the days from 1940-01-01 to 2006-12-31 inclusive; birth values range over this many days
// times 10000 serials.
const qint64 birthDays = firstBirthDate.daysTo(QDate(2006, 12, 31)) + 1;

}  // namespace

// Walks from the rightmost payload digit, which is doubled because the check digit will take the
// undoubled place to its right. A doubled digit above 9 loses 9, the same as adding its two
// digits. Example: "7992739871" sums to 67, giving check digit 3. Every byte is expected to be a
// digit.
char luhnCheckDigit(const QByteArray& payload)
{
    int sum = 0;
    bool doubled = true;
    for (qsizetype i = payload.size() - 1; i >= 0; --i, doubled = !doubled) {
        int digit = payload.at(i) - '0';
        if (doubled) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
        sum += digit;
    }
    // The outer % 10 turns a sum that is already a multiple of 10 into check digit 0 rather than
    // 10.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

FakeMember fakeMember(qint64 vipNo)
{
    FakeMember m;
    const quint64 h = mix(static_cast<quint64>(vipNo));

    // Identity: yymmdd, a serial (0000-4999 women, 5000-9999 men), citizen 0 or resident 1, 8,
    // the check digit. Day and serial together are unique per member number.
    const qint64 birth = scatter(vipNo, 2654435761LL, 7919, birthDays * 10000);
    const QDate born = firstBirthDate.addDays(birth / 10000);
    const qint64 serial = birth % 10000;
    const bool female = serial < 5000;
    // Six date digits, four serial digits, the citizen digit ('1' for about one in 32), the fixed
    // 8 and the check digit make 13 digits.
    QByteArray id = born.toString(QStringLiteral("yyMMdd")).toLatin1() + digits(serial, 4) +
                    (h % 32 == 0 ? "1" : "0") + "8";
    m.idNo = id + luhnCheckDigit(id);
    m.birthDate = born.toString(QStringLiteral("yyyy/MM/dd")).toLatin1();
    m.gender = female ? "F" : "M";

    // Most women Mrs or Ms., most men Mr.; one in ten a doctor or professor.
    const quint64 t = (h >> 8) % 20;
    // t runs 0 to 19: 18 and 19 give Dr. and Prof., one in ten in all. For women, 0-7 give Mrs,
    // 8-13 Ms. and 14-17 Miss.
    if (t == 18)
        m.title = "Dr.";
    else if (t == 19)
        m.title = "Prof.";
    else if (!female)
        m.title = "Mr.";
    else
        m.title = t < 8 ? "Mrs" : t < 14 ? "Ms." : "Miss";
    // The first-name list follows the gender taken from the serial, so names match gender.
    const char* first = female ? pick(femaleNames, h >> 16) : pick(maleNames, h >> 16);
    const char* last = pick(surnames, h >> 24);
    m.name = QByteArray(first) + ' ' + last;

    // cell / 10000000 selects one of the 19 prefixes and the remainder becomes seven digits.
    // Example: 123456789 gives prefix index 12 and subscriber digits 3456789.
    const qint64 cell = scatter(vipNo, 40503, 1234567, qint64{19} * 10000000);
    m.cellNo =
        QByteArray(cellPrefixes[static_cast<size_t>(cell / 10000000)]) + digits(cell % 10000000, 7);
    // A quarter leave the card blank: the cell number becomes their card number.
    if (h % 4 == 0) {
        m.cardNo = m.cellNo;
    } else {
        // The fixed four-digit prefix, eight scattered digits and the Luhn digit make a 13-digit
        // card number.
        const QByteArray card = "6009" + digits(scatter(vipNo, 48271, 99991, 100000000), 8);
        m.cardNo = card + luhnCheckDigit(card);
    }

    // House numbers run from 1 to 240.
    m.address1 = QByteArray::number(1 + (h >> 32) % 240) + ' ' + pick(streets, h >> 40) + ' ' +
                 pick(streetKinds, h >> 48);
    const auto& town = towns[(h >> 52) % towns.size()];
    m.address3 = town[0];
    m.postCode = town[1];
    // About one in five members get a telephone: "0", a two-digit area 10 to 99 and seven digits,
    // ten digits in all.
    if ((h >> 56) % 5 == 0)
        m.telephone = "0" + digits(10 + (h >> 20) % 90, 2) + digits(h % 10000000, 7);
    // About half get an e-mail. Example: Sarah Van Wyk with 7 becomes "sarah.vanwyk7" at one of
    // the three domains.
    if ((h >> 58) % 2 == 0)
        m.email = (QByteArray(first) + '.' + QByteArray(last).replace(' ', "")).toLower() +
                  QByteArray::number((h >> 12) % 100) + '@' + pick(mailDomains, h >> 60);
    return m;
}
