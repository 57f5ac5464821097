/*
 * Holds the three articles as constant C strings, each built from adjacent literals that the
 * compiler joins into one. Including articles.h matters: its extern declarations give these const
 * definitions external linkage, which a namespace-scope const would otherwise lack, so other files
 * can link to them. When editing, keep the space at each join, since most pieces start with one
 * and a missing space would fuse two words. Also keep each \" escape, which stays a literal quote
 * mark in the text. In every article, each paragraph but the last ends in a line feed, so none
 * ends on an empty line.
 */
#include "almanac/articles.h"

namespace lumo {

// VNI-typed. Paragraphs end with a line feed; the word wrap of the label does the rest.

const char* const kYearArticle =
    "Tho6ng tin ve62 tu72ng na8m se4 d9u7o75c co61 ga81ng ca65p nha65t theo tu72ng phie6n ba3n cu3a"
    " chu7o7ng tri2nh.\n"
    "Na8m 2007 la2 na8m D9inh Ho75i (con lo75n), ba81t d9a62u tu72 mu2ng 1 Te61t, tu71c nga2y 17 tha1ng 2"
    " na8m 2007 du7o7ng li5ch. Na8m D9inh Ho75i thuo65c ha2nh Tho63, na5p a6m O61c Thu7o75ng Tho63"
    " (d9a61t tre6n ma1i nha2). Sao qua3n na8m theo Cu73u tinh la2 sao Nhi5 Ha81c (Tho63). Ngu7o72i sinh"
    " na8m na2y, nam thuo65c cung Kho6n, nu74 thuo65c cung To61n.\n"
    "Da6n gian truye62n nhau ra82ng D9inh Ho75i la2 na8m \"Heo va2ng\", ra61t to61t d9e63 sinh con: tre3"
    " sinh na8m na2y d9u7o75c tin la2 no d9u3, co1 phu1c lo65c. D9o1 la2 quan nie65m da6n gian, cha me5"
    " cu71 vui d9o1n con ma2 kho6ng ca62n qua1 ba65n ta6m.\n"
    "Mu2ng 1 Te61t (nga2y Nha6m Ngo5): Hy3 tha62n o73 hu7o71ng Chi1nh Nam, Ta2i tha62n o73 hu7o71ng"
    " Chi1nh Ta6y; gio72 to61t: Ty1 (23h-1h), Su73u (1h-3h), Ma4o (5h-7h), Ngo5 (11h-13h), Tha6n"
    " (15h-17h), Da65u (17h-19h).\n"
    "Mu2ng 2 Te61t (nga2y Quy1 Mu2i): Hy3 tha62n o73 hu7o71ng D9o6ng Nam, Ta2i tha62n o73 hu7o71ng Ta6y"
    " Ba81c; gio72 to61t: Da62n (3h-5h), Ma4o (5h-7h), Ty5 (9h-11h), Tha6n (15h-17h), Tua61t (19h-21h),"
    " Ho75i (21h-23h).\n"
    "Muo61n xem ky4 ho7n nga2y to61t xa61u, gio72 to61t, hu7o71ng xua61t ha2nh, vie65c ne6n la2m va2 ky5"
    " la2m cu3a tu72ng nga2y, mo72i ca1c ba5n mo73 the3 \"Lumo\".";

// The first line is only a title, preceded by a run of spaces and closed by a line feed, so it
// stands apart above the body. Each numbered point, and each of the four dash lines under the
// first point, ends in its own line feed, so each starts a new line when shown.
const char* const kBuildingArticle =
    "                                     Cho5n tuo63i xa6y nha2\n"
    "La2m nha2 la2 vie65c lo71n cu3a d9o72i ngu7o72i, to61n nhie62u co6ng su71c, tie62n cu3a va2 ga81n"
    " vo71i ca3 gia d9i2nh trong nhie62u na8m. Vi2 the61 o6ng ba2 ta va64n xem tuo63i chu3 nha2 tru7o71c"
    " khi d9o65ng tho63, mong xa6y ca61t thua65n lo75i, gia d9a5o ye6n vui.\n"
    "Tuo63i o73 d9a6y la2 tuo63i mu5 (tuo63i a6m li5ch) cu3a ngu7o72i chu3. Co1 ba ha5n ca62n tra1nh: Tam"
    " Tai, Kim La6u va2 Hoang o61c.\n"
    "1. Tam Tai: ba na8m lie62n co1 ha5n, theo chi cu3a na8m sinh:\n"
    "- Tuo63i Tha6n, Ty1, Thi2n ga85p Tam Tai va2o ca1c na8m Da62n, Ma4o, Thi2n.\n"
    "- Tuo63i Da62n, Ngo5, Tua61t va2o ca1c na8m Tha6n, Da65u, Tua61t.\n"
    "- Tuo63i Ty5, Da65u, Su73u va2o ca1c na8m Ho75i, Ty1, Su73u.\n"
    "- Tuo63i Ho75i, Ma4o, Mu2i va2o ca1c na8m Ty5, Ngo5, Mu2i.\n"
    "2. Kim La6u: la61y tuo63i mu5 chia cho 9, du7 1, 3, 6 hoa85c 8 la2 pha5m Kim La6u. Tu72 12 d9e61n 75"
    " tuo63i, ca1c tuo63i pha5m Kim La6u la2: 12, 15, 17, 19, 21, 24, 26, 28, 30, 33, 35, 37, 39, 42, 44,"
    " 46, 48, 51, 53, 55, 57, 60, 62, 64, 66, 69, 71, 73, 75.\n"
    "3. Hoang o61c: d9e61m tuo63i tre6n sa1u cung Nha61t Ca1t, Nhi2 Nghi, Tam D9i5a Sa1t, Tu71 Ta61n"
    " Ta2i, Ngu4 Tho5 Tu73, Lu5c Hoang O61c. Kho73i 10 tuo63i o73 Nha61t Ca1t, 20 o73 Nhi2 Nghi, 30 o73"
    " Tam D9i5a Sa1t, 40 o73 Tu71 Ta61n Ta2i, 50 o73 Ngu4 Tho5 Tu73, 60 o73 Lu5c Hoang O61c, 70 la5i ve62"
    " Nha61t Ca1t; so61 le3 thi2 mo64i na8m d9e61m tie61p mo65t cung. Ro7i va2o Tam D9i5a Sa1t, Ngu4 Tho5"
    " Tu73 hay Lu5c Hoang O61c la2 xa61u. Tu72 12 d9e61n 75 tuo63i, ca1c tuo63i pha5m Hoang o61c la2: 12,"
    " 14, 15, 18, 21, 23, 24, 27, 29, 30, 32, 33, 36, 38, 39, 41, 42, 45, 47, 48, 50, 51, 54, 56, 57, 60,"
    " 63, 65, 66, 69, 72, 74, 75.\n"
    "Na8m na2o kho6ng pha5m ca3 ba ha5n la2 na8m to61t d9e63 la2m nha2.\n"
    "Ne61u buo65c pha3i la2m nha2 va2o na8m pha5m ha5n, co1 the63 \"mu7o75n tuo63i\": nho72 mo65t ngu7o72i"
    " ho5 ha2ng hay ba5n be2 co1 tuo63i to61t trong na8m a61y d9u71ng ra la2m le64 d9o65ng tho63 thay"
    " mi2nh. Lu1c la2m le64, chu3 nha2 ta5m la1nh d9i no7i kha1c, xong le64 mo71i ve62 tro6ng coi. Ne6n"
    " kho73i co6ng va2o nga2y Hoa2ng d9a5o, gio72 to61t. Du2 va65y, mo1ng vu74ng va2 thie61t ke61 ho75p"
    " ly1 mo71i la2m ne6n ngo6i nha2 to61t.";

// An opening line, then eight numbered points, each on its own line; the eighth has no line feed
// after it. Adding a point means ending the current last one with a line feed and continuing the
// numbering by hand, since nothing counts them.
const char* const kChoosingDayArticle =
    "Muo61n cho5n nga2y to61t d9e63 du2ng ne6n chu1 y1 pha6n loa5i nhu7 sau:\n"
    "1. Tra1nh nga2y xung vo71i tuo63i mi2nh: tuo63i Ty1 ky5 nga2y Ngo5, Su73u ky5 Mu2i, Da62n ky5 Tha6n,"
    " Ma4o ky5 Da65u, Thi2n ky5 Tua61t, Ty5 ky5 Ho75i va2 ngu7o75c la5i.\n"
    "2. Tra1nh nga2y Nguye65t ky5: mu2ng 5, 14 va2 23 a6m li5ch ha82ng tha1ng.\n"
    "3. Tra1nh nga2y Nguye65t pha1 cu3a tu72ng tha1ng a6m li5ch: tha1ng Gie6ng nga2y Tha6n, tha1ng 2"
    " nga2y Da65u, tha1ng 3 nga2y Tua61t, tha1ng 4 nga2y Ho75i, tha1ng 5 nga2y Ty1, tha1ng 6 nga2y Su73u,"
    " tha1ng 7 nga2y Da62n, tha1ng 8 nga2y Ma4o, tha1ng 9 nga2y Thi2n, tha1ng 10 nga2y Ty5, tha1ng 11"
    " nga2y Ngo5, tha1ng Cha5p nga2y Mu2i.\n"
    "4. Tra1nh nga2y Tam nu7o7ng: mu2ng 3, 7, 13, 18, 22 va2 27 a6m li5ch.\n"
    "5. Tra1nh nga2y Du7o7ng co6ng ky5 nha65t, mu7o72i ba nga2y xa61u trong na8m.\n"
    "6. Tra1nh nga2y Ha81c d9a5o, ne6n du2ng nga2y Hoa2ng d9a5o (xem the3 \"Lumo\").\n"
    "7. Vie65c lo71n nhu7 cu7o71i ho3i, khai tru7o7ng, d9i xa ca2ng pha3i cho5n ky4 ca3 nga2y la64n"
    " gio72.\n"
    "8. Vie65c la2m nha2 xin xem the6m ba2i \"Xa6y du75ng\".";

} // namespace lumo
