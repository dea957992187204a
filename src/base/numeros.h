// Numbers to and from text, the Brazilian way, whatever the machine's locale. Formatting rounds halves away
// from zero and never shows "-0,00".
#pragma once

#include "base/arredondamento.h"

#include <QString>
#include <optional>

namespace velvora {

/// "1234,50", or "1234.50" for XML.
QString FormatarDecimal(Decimal valor, int casas = 2, char separador = ',');
/// The same text added to a buffer, for writers that form millions of fields.
void AcrescentarDecimal(QByteArray& destino, Decimal valor, int casas, char separador = ',');
/// The same text written where there is room for `maiorDecimal` bytes; gives its end.
char* EscreverDecimal(char* destino, Decimal valor, int casas, char separador = ',');
/// A number already scaled, such as 1230 for 12,30 with two `casas`, written as EscreverDecimal writes it. With
/// '\0' as `separador` the digits stay as they are, with as many zeros on the left as the decimals would need.
char* EscreverEscalado(char* destino, __int128 escalado, int casas, char separador = ',');
/// The longest text of those two: a sign, 39 digits and the separator.
inline constexpr int maiorDecimal = 41;
/// "1.234,50".
QString FormatarMilhar(Decimal valor, int casas = 2);

/// By a picture such as "#,##0.00", "0.00##", "000000" or "R$ ,0.00": "0" is a digit that is always shown, "#" one
/// shown when it counts, "." the decimal comma and "," asks for thousands points. Text before and after the
/// digits is copied. Sections separated by ";" serve positive, negative and zero values.
QString FormatarNumero(QStringView mascara, Decimal valor);

/// FormatarDecimal, right-aligned in `largura` and never cut.
QString FormataValorDireita(int largura, int casas, Decimal valor);
/// A pump totalizer: "01.234,500".
QString FormataEncerrante(Decimal valor);

/// Blanks around the number are allowed. Either "," or "." is the decimal separator; with both ("1.234,50"),
/// the last one is. Anything else gives no value: use value_or for a default.
std::optional<qint64> LerInteiro(QStringView texto);
std::optional<double> LerDouble(QStringView texto);
std::optional<Currency> LerCurrency(QStringView texto);
/// Every digit as written, up to 37 of them, where a double would keep 15: "98765432.7283950474" stays so.
std::optional<Decimal> LerDecimal(QStringView texto);

/// As above, raising ErroDeConversao.
qint64 ParaInteiro(QStringView texto);
double ParaDouble(QStringView texto);
Currency ParaCurrency(QStringView texto);
/// What the user typed into the box or question `campo`, raising Recusa with its name.
double NumeroDoCampo(const QString& campo, QStringView texto);
Currency ValorDoCampo(const QString& campo, QStringView texto);

/// Whether the text is a 32-bit integer.
bool EhNumero(QStringView texto);

/// The days of instalment `parcela` (from 1) in terms such as "30/60/90"; the last, when there is no such part.
int RetornaPrazoParcela(int parcela, const QString& prazos);

} // namespace velvora
