// Forms the fields of one line. Texts, integers, amounts, dates and enumerations go in as they are; the functions
// below say where a field differs:
//
//     linha << COD_ITEM << Zeros(CFOP, 4) << Casas(QTD, 3) << VL_ITEM << Opcional(VL_PIS) << DT_DOC;
//
// No value can shift the fields or split the line: a delimiter, CR or LF inside a text becomes a blank.
#pragma once

#include "base/arredondamento.h"
#include "base/codigos.h"
#include "base/potencias_de_dez.h"
#include "sped/geracao.h"
#include "sped/texto_do_registro.h"

#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace velvora::sped {

template <class Enumeracao>
using Tabela = std::span<const Codificado<Enumeracao>>;

/// An amount or a quantity, which may be absent. An absent one is always an empty field. Money keeps its
/// ten-thousandths, which most fields write at once; a double becomes digits only when a field needs them.
struct Numero {
    Numero(Currency numero) : dinheiro(numero.Bruto()), emDinheiro(true), zero(numero == 0) {}
    Numero(double numero) : real(numero), zero(numero == 0) {}
    template <class T>
    Numero(const std::optional<T>& numero) : Numero(numero.value_or(T()))
    {
        ausente = !numero;
    }

    Decimal Valor() const
    {
        return emDinheiro ? Decimal(Currency::DeBruto(dinheiro)) : zero ? Decimal(0) : Decimal(real);
    }
    /// As money holds it: ten-thousandths, halves to the even digit.
    qint64 Dinheiro() const { return emDinheiro ? dinheiro : Currency(real).Bruto(); }

    qint64 dinheiro = 0;
    double real = 0;
    bool emDinheiro = false;
    bool zero;
    bool ausente = false;
};

/// A picture of amounts, read where it is given rather than with every field: "#" writes them without the comma,
/// "#0.00" and its like with so many decimals, and any other goes through the general formatter.
class Mascara {
public:
    enum class Forma { DoArquivo, SemVirgula, Casas, Geral };

    /// The file's own.
    constexpr Mascara() = default;
    template <std::size_t tamanho>
    consteval Mascara(const char16_t (&texto)[tamanho]) : Mascara(std::u16string_view(texto, tamanho - 1))
    {
    }
    constexpr explicit Mascara(std::u16string_view texto) : texto_(texto)
    {
        constexpr std::u16string_view inteiros = u"#0.";
        if (texto.empty())
            forma_ = Forma::DoArquivo;
        else if (texto == u"#")
            forma_ = Forma::SemVirgula;
        else if (texto.starts_with(inteiros) && texto.find_first_not_of(u'0', inteiros.size()) == texto.npos)
            forma_ = Forma::Casas, casas_ = int(texto.size() - inteiros.size());
        else
            forma_ = Forma::Geral;
    }
    explicit Mascara(QStringView texto) : Mascara(std::u16string_view(texto.utf16(), size_t(texto.size()))) {}

    constexpr Forma Tipo() const { return forma_; }
    /// The decimals of the form Casas.
    constexpr int Casas() const { return casas_; }
    QStringView Texto() const { return QStringView(texto_.data(), qsizetype(texto_.size())); }

private:
    std::u16string_view texto_;
    Forma forma_ = Forma::DoArquivo;
    int casas_ = 0;
};

/// `nulo` leaves a field empty when its value is zero or an empty text. A register's short text comes as its bytes.
struct CampoTexto {
    QStringView valor;
    int tamanho;
    bool nulo = false;
    const TextoDoRegistro* curto = nullptr;
};
struct CampoInteiro {
    qint64 valor;
    int tamanho;
    bool nulo = false;
};
struct CampoValor {
    Numero valor;
    int casas;
    int tamanho;
    Mascara mascara = {};
    bool nulo = false;
};
struct CampoCasas {
    Numero valor;
    int casas;
    bool nulo = false;
};

/// Filled with "0" on the left; what is longer keeps its first characters.
inline CampoTexto Zeros(QStringView texto, int tamanho)
{
    return {texto, tamanho};
}

inline CampoTexto Zeros(const QString& texto, int tamanho)
{
    return {texto, tamanho};
}

inline CampoTexto Zeros(const TextoDoRegistro& texto, int tamanho)
{
    if (texto.EhCurto())
        return {{}, tamanho, false, &texto};
    return {texto.Longo(), tamanho};
}

inline CampoInteiro Zeros(std::integral auto numero, int tamanho)
{
    return {numero, tamanho};
}

/// By the file's picture, as a plain Currency is. `casas` and `tamanho` count only when that picture is "#".
inline CampoValor Valor(Numero numero, int casas = 2, int tamanho = 0)
{
    return {numero, casas, tamanho};
}

inline CampoValor Aliquota(Numero numero)
{
    return Valor(numero, 2, 6);
}

/// By a picture of its own. As with the file's, the value is taken as money and halves go to the even digit.
inline CampoValor ComMascara(Numero numero, Mascara mascara)
{
    return {numero, 2, 0, mascara};
}

/// Exactly `casas` decimals whatever the picture, halves away from zero.
inline CampoCasas Casas(Numero numero, int casas)
{
    return {numero, casas};
}

/// Empty when zero (or an empty text), provided that `quando` holds.
template <class Campo>
requires requires(Campo campo)
{
    campo.nulo;
}
Campo Opcional(Campo campo, bool quando = true)
{
    campo.nulo = quando;
    return campo;
}

/// An amount by the file's picture, as a plain Currency is, or nothing when zero and `nulo`.
struct CampoDinheiro {
    Currency valor;
    bool nulo = false;
};

inline CampoDinheiro Opcional(Currency numero, bool quando = true)
{
    return {numero, quando};
}

inline CampoInteiro Opcional(std::integral auto numero, bool quando = true)
{
    return {numero, 0, quando};
}

template <class Campo>
struct CampoCondicional {
    bool preenchido;
    Campo campo;
};

/// Empty unless `condicao` holds, whatever its value.
template <class Campo>
CampoCondicional<Campo> SoSe(bool condicao, Campo campo)
{
    return {condicao, std::move(campo)};
}

namespace detalhe {

/// Money's ten-thousandths of a positive amount below `maximoDeCentavos`, as whole units with a comma and two
/// decimals, halves to the even cent: the file's commonest field, written where the line is formed.
inline constexpr quint64 maximoDeCentavos = 10'000'000'000'000;
/// Read where it lies: a table local to the functions below was copied to the stack with every number.
inline constexpr auto potenciasDe32Bits = PotenciasDeDez<quint32, 10>();
/// Room for what EmCentavos writes: up to ten digits, the comma and two.
inline constexpr qsizetype bytesDeCentavos = 16;

[[gnu::always_inline]] inline char8_t* EmCentavos(char8_t* destino, quint64 bruto)
{
    constexpr const auto& potencias = potenciasDe32Bits;
    quint32 inteiros, fracao;
    // Below some 429 thousand, as most amounts are, in the shorter divisions of 32 bits.
    const auto emCentavos = [&](auto bruto) {
        auto centavos = bruto / 100;
        const auto resto = bruto % 100;
        centavos += resto > 50 || (resto == 50 && (centavos & 1) != 0);
        inteiros = quint32(centavos / 100);
        fracao = quint32(centavos % 100);
    };
    if (bruto <= 0xFFFF'FFFFu)
        emCentavos(quint32(bruto));
    else
        emCentavos(bruto);
    // 1233 / 4096 is just above the logarithm of 2: the digits of the highest bit's power, or one fewer.
    int digitos = (std::bit_width(inteiros) * 1233) >> 12;
    digitos += (inteiros | 1) >= potencias[digitos];
    char* const virgula = reinterpret_cast<char*>(destino) + digitos;
    DigitosAte(virgula, inteiros);
    virgula[0] = ',';
    std::memcpy(virgula + 1, &kParesDeDigitos[2 * fracao], 2);
    return destino + digitos + 3;
}

/// Room for what EmDigitos writes.
inline constexpr qsizetype bytesDeInteiro = 10;

/// The digits of a number of 32 bits; gives how many.
[[gnu::always_inline]] inline qsizetype EmDigitos(char8_t* destino, quint32 numero)
{
    constexpr const auto& potencias = potenciasDe32Bits;
    // As in EmCentavos.
    int digitos = (std::bit_width(numero) * 1233) >> 12;
    digitos += (numero | 1) >= potencias[digitos];
    DigitosAte(reinterpret_cast<char*>(destino) + digitos, numero);
    return digitos;
}

} // namespace detalhe

class Linha {
public:
    explicit Linha(const Geracao& geracao);

    const Geracao& geracao;

    /// Room in which lines are formed in place of the line's own: the end of a writer's lines, which then takes
    /// each line with no copy. Each line is begun in the room that it gives then.
    class Destino {
    public:
        /// More room, for `mais` bytes after the `formados` at its start, which stay there.
        virtual char8_t* Ampliar(qsizetype formados, qsizetype mais, qsizetype& cabem) = 0;

    protected:
        ~Destino() = default;
    };
    /// From the next Iniciar on, lines are formed in a destination's room; null forms them in the line's own.
    void FormarEm(Destino* destino);

    template <int campos>
    class Campos;
    /// Fields go in through a Campos, which carries the line's length from one to the next of the same statement.
    template <class Campo>
    Campos<1> operator<<(const Campo& campo);

    /// A code, as a register's own or an enumeration's: a short text, mostly of ASCII.
    Linha& Ascii(std::string_view texto);
    /// Empties the line and begins it with a register's code, which views a literal. Registers mostly come in runs
    /// of one type: the bytes of the last code are kept, and a code at the same place takes them again.
    Linha& Iniciar(std::string_view codigo);
    /// The same in `cabem` bytes of the destination's room at `lugar`.
    Linha& Iniciar(std::string_view codigo, char8_t* lugar, qsizetype cabem)
    {
        dados_ = lugar;
        capacidade_ = cabem;
        // The code of the line before, of a few bytes, with room for them: a run of one type begins each line here.
        if (codigo.data() == codigo_.data() && codigo.size() == codigo_.size() && tamanhoDoInicio_ > 0 &&
            cabem >= qsizetype(sizeof inicioCurto_.bytes)) [[likely]] {
            const auto curto = inicioCurto_;
            std::memcpy(lugar, curto.bytes, sizeof curto.bytes);
            tamanho_ = tamanhoDoInicio_;
            return *this;
        }
        return Iniciar(codigo);
    }

    // The fill operations behind the above, for the rare field that needs another filling or date mask.
    Linha& RFill(QStringView texto, int tamanho, char caractere = ' ');
    Linha& LFill(QStringView texto, int tamanho = 0, bool nulo = false, char caractere = '0');
    /// `tamanho` is only a minimum here: cutting a number would change it.
    Linha& LFill(const Numero& numero, int tamanho, int casas, bool nulo = false, char caractere = '0',
                 const Mascara& mascara = {});
    Linha& LFill(QDate data, QStringView mascara, bool nulo = true);
    Linha& DFill(const Numero& numero, int casas, bool nulo = false);

    /// The fields so far in Windows-1252, each preceded by the delimiter.
    QByteArrayView Bytes() const { return {reinterpret_cast<const char*>(dados_), tamanho_}; }
    /// The same, closed by the delimiter and CR LF, as the line stands in its file.
    QByteArrayView Encerrada()
    {
        // Inline for a delimiter of one byte, as every line of a file is closed.
        if (delimitadorSimples_ <= 0 || tamanho_ + 3 > capacidade_) [[unlikely]]
            return EncerradaFora();
        char8_t* const fim = dados_ + tamanho_;
        fim[0] = char8_t(delimitadorSimples_);
        fim[1] = '\r';
        fim[2] = '\n';
        tamanho_ += 3;
        return Bytes();
    }
    void Limpar() { tamanho_ = 0; }

private:
    template <int>
    friend class Campos;

    QByteArrayView EncerradaFora();
    /// An absent number, or a zero that may be left out, is an empty field.
    static bool Vazio(const Numero& numero, bool nulo) { return numero.ausente || (nulo && numero.zero); }
    Linha& EmCasasDoArquivo(Currency numero);
    Linha& Dinheiro(const CampoDinheiro& campo);
    /// A text of its own length, as LFill writes it.
    Linha& Texto(QStringView texto);
    Linha& Inteiro(const CampoInteiro& campo);

    // The paths that a Campos takes out of line, each giving the line's new length.
    qsizetype TextoAte(qsizetype antes, QStringView texto);
    /// The same for a register's short text.
    qsizetype CurtoAte(qsizetype antes, const TextoDoRegistro& texto);
    qsizetype AsciiAte(std::string_view texto);
    qsizetype InteiroAte(const CampoInteiro& campo);
    qsizetype EmCasasDoArquivoAte(qsizetype antes, Currency numero);
    qsizetype DataAte(QDate data);
    qsizetype PreencherAte(const CampoTexto& campo);
    qsizetype ValorAte(const CampoValor& campo);
    qsizetype DinheiroAte(const CampoDinheiro& campo);
    qsizetype CasasAte(const CampoCasas& campo);

    /// Gives the position at which the field's value begins.
    qsizetype AbrirCampo()
    {
        if (delimitadorSimples_ <= 0)
            return AbrirCampoLongo();
        *Cursor(1) = char8_t(delimitadorSimples_);
        return ++tamanho_;
    }
    /// The same, with room for so many bytes of the value, where the value begins.
    char8_t* AbrirCampo(qsizetype bytes)
    {
        if (delimitadorSimples_ <= 0) {
            AbrirCampoLongo();
            return Cursor(bytes);
        }
        char8_t* const campo = Cursor(1 + bytes);
        *campo = char8_t(delimitadorSimples_);
        ++tamanho_;
        return campo + 1;
    }
    qsizetype AbrirCampoLongo();
    qsizetype AcrescentarTexto(QStringView texto, int tamanhoMaximo);
    void AcrescentarComMascara(qint64 dinheiro, const Mascara& mascara);
    void AcrescentarSemVirgula(const Numero& numero, int casas, bool nulo);
    void AcrescentarData(int dia, int mes, int ano);
    /// Most fields need no filling, and are passed over here.
    void CompletarEsquerda(qsizetype inicio, int tamanho, char caractere)
    {
        if (inicio + tamanho > tamanho_)
            PreencherEsquerda(inicio, tamanho, caractere);
    }
    void PreencherEsquerda(qsizetype inicio, int tamanho, char caractere);
    void ApararCampo(qsizetype inicio)
    {
        if (aparar_)
            while (tamanho_ > inicio && uchar(dados_[tamanho_ - 1]) <= ' ')
                --tamanho_;
    }

    /// Room for so many more bytes at the end of the line; Ate then says where the bytes written there end.
    char8_t* Cursor(qsizetype bytes)
    {
        if (tamanho_ + bytes > capacidade_)
            Crescer(bytes);
        return dados_ + tamanho_;
    }
    char* Espaco(qsizetype bytes) { return reinterpret_cast<char*>(Cursor(bytes)); }
    char* Dados() { return reinterpret_cast<char*>(dados_); }
    void Ate(const char* fim) { tamanho_ = fim - Dados(); }
    void Crescer(qsizetype bytes);
    char8_t* AbrirCampo(qsizetype antes, qsizetype bytes);

    const QByteArray delimitador_;
    /// The delimiter's one byte, or NUL when it has none; -1 when it has several.
    const int delimitadorSimples_;
    const bool aparar_;
    const QString textoDaMascara_;
    const Mascara mascaraDoArquivo_;
    /// The byte of each character up to U+00FF that is its own byte: a delimiter of one byte, CR and LF are blanks.
    char8_t proprios_[256];
    /// Zero under the file's picture, where it has money's decimals or fewer; of no length otherwise.
    struct Zero {
        char8_t bytes[8];
    } zeroDoArquivo_{};
    qsizetype tamanhoDoZero_ = 0;
    /// Whether the file's picture is "#0.00" with a delimiter of one byte, which EmCentavos writes.
    bool emCentavos_ = false;
    // The line is formed in place, with no allocation once it has grown to the longest of its file. Its bytes are
    // char8_t, which the compiler knows to be none of the line's other members: the fields written inline keep
    // the line's length in a register from one to the next.
    char8_t* dados_ = nullptr; ///< in the line's own room or in the Destino's
    qsizetype tamanho_ = 0, capacidade_ = 0;
    std::unique_ptr<char8_t[]> propria_;
    qsizetype capacidadePropria_ = 0;
    Destino* destino_ = nullptr;
    /// The last code that Iniciar was given, and its bytes.
    std::string_view codigo_;
    QByteArray inicio_;
    struct {
        char8_t bytes[16];
    } inicioCurto_{};               ///< inicio_, where it fits
    qsizetype tamanhoDoInicio_ = 0; ///< of inicio_ where it fits in inicioCurto_, or 0
};

namespace detalhe {

/// The most that a field written inline takes, its delimiter included.
inline constexpr qsizetype maiorCampoEmLinha = 32;
/// So many fields of a statement go inline with no look at the room left: room for all of them is made when the
/// statement begins, and again after each field out of line, which may have taken any of it.
inline constexpr int camposComFolga = 32;
inline constexpr qsizetype folgaDosCampos = maiorCampoEmLinha * camposComFolga;

} // namespace detalhe

/// The fields of one statement, `linha << a << b << c`, of which `campos` have gone in: the length of the line, where
/// its room is and its delimiter stay here, where the compiler keeps them in registers from field to field rather than
/// reading them back from the line with each one. The length goes back to the line with every field, a store that
/// nothing reads until the statement ends: with nothing to do when it is destroyed, a Campos needs no place in
/// memory, even where a field out of line may throw. Each field gives the Campos of one more, whose count tells at
/// compile time whether the room made for the statement's first fields still holds. The fields written inline cost
/// their delimiter and a byte or two; the rest go out of line and give back the new length.
template <int campos>
class Linha::Campos {
public:
    using Seguinte = Campos<campos + 1>;

    /// The first, which makes the room for the statement's fields.
    explicit Campos(Linha& linha) requires(campos == 0)
        : linha_(&linha), tamanho_(linha.tamanho_), dados_(linha.dados_), capacidade_(linha.capacidade_),
          delimitador_(linha.delimitadorSimples_)
    {
        Folga();
    }
    Campos(Campos&&) noexcept = default;
    Campos(const Campos&) = delete;
    Campos& operator=(const Campos&) = delete;

    [[gnu::always_inline]] Seguinte operator<<(const QString& texto) &&
    {
        // Many texts of a register are empty: their field is only its delimiter.
        if (texto.isEmpty())
            AbrirCampo();
        else
            Voltar(linha_->TextoAte(tamanho_, texto));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const TextoDoRegistro& texto) &&
    {
        if (!texto.EhCurto())
            return std::move(*this) << texto.Longo();
        if (texto.isEmpty())
            AbrirCampo();
        else
            Curto(texto);
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const char* texto) &&
    {
        // Most codes of an enumeration are one letter or digit, which is its own byte.
        const Linha& linha = *linha_;
        if (const auto letra = char8_t(texto[0]);
            letra > ' ' && letra < 0x80 && texto[1] == '\0' && linha.proprios_[letra] == letra && delimitador_ >= 0) {
            *AbrirCampo<1>() = letra;
            ++tamanho_;
        } else {
            Voltar(Fora().AsciiAte(texto));
        }
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(std::integral auto numero) &&
    {
        // Most are an enumeration's position, of one digit; the rest mostly an item's number or a code of a few.
        if (std::cmp_greater_equal(numero, 0) && std::cmp_less_equal(numero, 9)) {
            *AbrirCampo<1>() = char8_t('0' + numero);
            ++tamanho_;
        } else if (std::cmp_greater(numero, 0) && std::cmp_less_equal(numero, 0xFFFF'FFFFu)) {
            const auto positivo = quint32(numero);
            tamanho_ += detalhe::EmDigitos(AbrirCampo<detalhe::bytesDeInteiro>(), positivo);
        } else {
            Voltar(Fora().InteiroAte(CampoInteiro{numero, 0}));
        }
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(Currency numero) &&
    {
        // Most amounts of a register are zero, whose text under the file's picture is known from the start.
        if (const qsizetype tamanhoDoZero = linha_->tamanhoDoZero_; numero == 0 && tamanhoDoZero > 0) {
            // Byte by byte from a copy, which the compiler joins into one word.
            const Zero zero = linha_->zeroDoArquivo_;
            char8_t* const campo = AbrirCampo<sizeof zero.bytes>();
            for (std::size_t i = 0; i < sizeof zero.bytes; ++i)
                campo[i] = zero.bytes[i];
            tamanho_ += tamanhoDoZero;
        } else if (const qint64 bruto = numero.Bruto();
                   linha_->emCentavos_ && bruto > 0 && quint64(bruto) < detalhe::maximoDeCentavos) {
            char8_t* const campo = AbrirCampo<detalhe::bytesDeCentavos>();
            tamanho_ += detalhe::EmCentavos(campo, quint64(bruto)) - campo;
        } else {
            Voltar(linha_->EmCasasDoArquivoAte(tamanho_, numero));
        }
        return Guardado();
    }
    /// "ddmmyyyy", or empty when there is no date.
    [[gnu::always_inline]] Seguinte operator<<(QDate data) &&
    {
        Voltar(Fora().DataAte(data));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const CampoTexto& campo) &&
    {
        // Most are of their field's length already, with nothing to cut or fill, or empty and left out.
        const qsizetype tamanho = campo.curto ? campo.curto->size() : campo.valor.size();
        if (tamanho == campo.tamanho && campo.tamanho > 0)
            campo.curto ? Curto(*campo.curto) : void(Voltar(linha_->TextoAte(tamanho_, campo.valor)));
        else if (tamanho == 0 && campo.nulo)
            AbrirCampo();
        else
            Voltar(Fora().PreencherAte(Copia(campo)));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const CampoInteiro& campo) &&
    {
        Voltar(Fora().InteiroAte(Copia(campo)));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const CampoValor& campo) &&
    {
        if (Vazio(campo.valor, campo.nulo))
            AbrirCampo();
        else if (!MaisCasasQueDinheiro(campo))
            Voltar(Fora().ValorAte(Copia(campo)));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const CampoDinheiro& campo) &&
    {
        // One that is written, or a zero with the file's text of zero, is written as any amount.
        if (campo.nulo && campo.valor == 0)
            AbrirCampo();
        else if (!campo.nulo || linha_->tamanhoDoZero_ > 0)
            return std::move(*this) << campo.valor;
        else
            Voltar(Fora().DinheiroAte(Copia(campo)));
        return Guardado();
    }
    [[gnu::always_inline]] Seguinte operator<<(const CampoCasas& campo) &&
    {
        if (Vazio(campo.valor, campo.nulo))
            AbrirCampo();
        else
            Voltar(Fora().CasasAte(Copia(campo)));
        return Guardado();
    }
    template <class Campo>
    [[gnu::always_inline]] Seguinte operator<<(const CampoCondicional<Campo>& condicional) &&
    {
        if (condicional.preenchido)
            return std::move(*this) << condicional.campo;
        AbrirCampo();
        return Guardado();
    }
    /// An enumeration's code is its position, unless its namespace has a function `Codigos` that gives its table.
    template <class Enumeracao>
    requires std::is_enum_v<Enumeracao>
    [[gnu::always_inline]] Seguinte operator<<(Enumeracao valor) &&
    {
        if constexpr (requires { Codigos(valor); })
            return std::move(*this) << CodigoDe(Codigos(valor), valor);
        else
            return std::move(*this) << static_cast<int>(valor);
    }

    // The line itself, for what follows the fields.
    operator Linha&() && { return Soltar(); }
    Linha& RFill(QStringView texto, int tamanho, char caractere = ' ') &&
    {
        return Soltar().RFill(texto, tamanho, caractere);
    }
    QByteArrayView Bytes() && { return Soltar().Bytes(); }

private:
    /// A field for a call out of line, which takes it by its address: a copy made there alone leaves the field itself
    /// in registers on the paths that stay inline.
    template <class Campo>
    [[gnu::always_inline]] static Campo Copia(const Campo& campo)
    {
        return campo;
    }
    /// The line, told its length, for a call out of line.
    [[gnu::always_inline]] Linha& Fora()
    {
        linha_->tamanho_ = tamanho_;
        return *linha_;
    }
    /// The line, told its length, for the rest of the statement.
    [[gnu::always_inline]] Linha& Soltar() { return Fora(); }
    template <int>
    friend class Campos;

    /// The one after `anterior`, which has just taken its field.
    explicit Campos(Campos<campos - 1>& anterior)
        : linha_(anterior.linha_), tamanho_(anterior.tamanho_), dados_(anterior.dados_),
          capacidade_(anterior.capacidade_), delimitador_(anterior.delimitador_)
    {
    }

    /// The field done: the line told its length, for the next field or the statement's end.
    [[gnu::always_inline]] Seguinte Guardado()
    {
        linha_->tamanho_ = tamanho_;
        return Seguinte(*this);
    }

    /// A short text that is not empty. Its bytes go in whole, zeros after them included: with no delimiter among
    /// them and no blank to trim at its end, that is all.
    [[gnu::always_inline]] void Curto(const TextoDoRegistro& texto)
    {
        const Linha& linha = *linha_;
        const qsizetype tamanho = texto.size();
        const auto ultimo = uchar(texto.Curto()[tamanho - 1]);
        if (delimitador_ > 0 && !(linha.aparar_ && ultimo == ' ') && !texto.TemByte(char8_t(delimitador_))) {
            char8_t* const campo = AbrirCampo<TextoDoRegistro::emBloco>();
            std::memcpy(campo, texto.Curto(), TextoDoRegistro::emBloco);
            tamanho_ += tamanho;
        } else {
            Voltar(linha_->CurtoAte(tamanho_, texto));
        }
    }

    /// A picture of money's decimals or up to two more, as the quantities have, with a positive value of 32 bits'
    /// units: its units, the comma and money's four decimals, then zeros. Gives whether it wrote the field.
    [[gnu::always_inline]] bool MaisCasasQueDinheiro(const CampoValor& campo)
    {
        constexpr int maisCasas = 2;
        constexpr quint64 unidade = 10'000;
        static_assert(Currency::casas == 4);
        const Mascara& mascara = campo.mascara;
        const int casas = mascara.Casas();
        if (mascara.Tipo() != Mascara::Forma::Casas || casas < Currency::casas || casas > Currency::casas + maisCasas ||
            delimitador_ <= 0)
            return false;
        const qint64 bruto = campo.valor.Dinheiro();
        if (bruto < 0 || quint64(bruto) / unidade > 0xFFFF'FFFFu)
            return false;
        char8_t* const inicio = AbrirCampo<detalhe::bytesDeInteiro + 1 + Currency::casas + maisCasas>();
        char8_t* const virgula = inicio + detalhe::EmDigitos(inicio, quint32(quint64(bruto) / unidade));
        const auto fracao = quint32(quint64(bruto) % unidade);
        virgula[0] = ',';
        std::memcpy(virgula + 1, &kParesDeDigitos[2 * (fracao / 100)], 2);
        std::memcpy(virgula + 3, &kParesDeDigitos[2 * (fracao % 100)], 2);
        std::memcpy(virgula + 5, "00", 2);
        tamanho_ += virgula + 1 + casas - inicio;
        return true;
    }

    /// Gives the position at which the field's value begins.
    [[gnu::always_inline]] qsizetype AbrirCampo()
    {
        if (delimitador_ <= 0) [[unlikely]] {
            Voltar(Fora().AbrirCampoLongo());
            return tamanho_;
        }
        Dados<1>()[tamanho_] = char8_t(delimitador_);
        return ++tamanho_;
    }
    /// The same, with room for so many bytes of the value, where the value begins.
    template <qsizetype bytes>
    [[gnu::always_inline]] char8_t* AbrirCampo()
    {
        if (delimitador_ <= 0) [[unlikely]] {
            Voltar(Fora().AbrirCampoLongo());
            return Dados<bytes>() + tamanho_;
        }
        char8_t* const campo = Dados<1 + bytes>() + tamanho_;
        *campo = char8_t(delimitador_);
        ++tamanho_;
        return campo + 1;
    }
    /// The line's bytes, with room for so many more: the room made for the statement, while it holds.
    template <qsizetype bytes>
    [[gnu::always_inline]] char8_t* Dados()
    {
        static_assert(bytes <= detalhe::maiorCampoEmLinha);
        if constexpr (campos >= detalhe::camposComFolga) {
            if (tamanho_ + bytes > capacidade_) [[unlikely]] {
                Fora().Crescer(bytes);
                Voltar(tamanho_);
            }
        }
        return dados_;
    }
    /// Back from the line's own code, which may have moved its bytes and taken its room: the line's new length.
    [[gnu::always_inline]] void Voltar(qsizetype tamanho)
    {
        tamanho_ = tamanho;
        dados_ = linha_->dados_;
        capacidade_ = linha_->capacidade_;
        Folga();
    }
    /// Room for the fields inline that may follow.
    [[gnu::always_inline]] void Folga()
    {
        if (tamanho_ + detalhe::folgaDosCampos > capacidade_) [[unlikely]] {
            Fora().Crescer(detalhe::folgaDosCampos);
            dados_ = linha_->dados_;
            capacidade_ = linha_->capacidade_;
        }
    }

    Linha* linha_;
    qsizetype tamanho_;
    // The line's room and delimiter, as the statement began or as the last field out of line left them, which the
    // fields written inline take from registers rather than reading them back from the line with each one.
    char8_t* dados_;
    qsizetype capacidade_;
    const int delimitador_;
};

template <class Campo>
[[gnu::always_inline]] inline Linha::Campos<1> Linha::operator<<(const Campo& campo)
{
    return Campos<0>(*this) << campo;
}

} // namespace velvora::sped
