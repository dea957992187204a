#include "sped/linha.h"

#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/potencias_de_dez.h"
#include "sped/bytes_proprios.h"
#include "sped/dinheiro.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velvora::sped {

namespace {

int CasasDaMascara(QStringView mascara)
{
    const QString decimais = mascara.toString().section(';', 0, 0).section('.', 1, 1);
    return int(decimais.count('0') + decimais.count('#'));
}

/// Whether money's own digits give the value with `casas` decimals, with no rounding twice and room in 64 bits.
bool EmDinheiro(const Numero& numero, int casas)
{
    constexpr int maximoDeCasas = 18;
    if (!numero.emDinheiro || casas < 0 || casas > maximoDeCasas)
        return false;
    qint64 limite = std::numeric_limits<qint64>::max();
    for (int i = Currency::casas; i < casas; ++i)
        limite /= 10;
    return -limite <= numero.dinheiro && numero.dinheiro <= limite;
}

/// A double with at most money's decimals, as a whole number, where the decimal rounding must find the same. Below
/// ten million, the fifteen digits that the decimal keeps differ from the double by less than 5e-5 of the last place
/// kept, and the product by less than 2e-5: only a value within a thousandth of halfway can round otherwise, in either
/// mode, and it goes to the decimal.
bool InteiroDoReal(double valor, int casas, qint64& escalado)
{
    constexpr double direto = 1e7;
    constexpr double margem = 1e-3;
    constexpr double escalas[] = {1, 10, 100, 1'000, 10'000};
    if (casas < 0 || casas > Currency::casas || !(std::abs(valor) < direto))
        return false;
    const double vezes = valor * escalas[casas];
    const double vizinho = std::round(vezes);
    if (!(std::abs(vezes - vizinho) < 0.5 - margem))
        return false;
    escalado = qint64(vizinho);
    return true;
}

/// Ten to the `casas`, for the decimals that EscreverFixo writes.
constexpr auto potencias = PotenciasDeDez<quint64, 7>();

/// Ten to the power of each position.
constexpr auto dezElevado = PotenciasDeDez<quint64, 20>();

/// As std::to_chars writes a number, where there is room for its twenty digits, two at a time from the last.
[[gnu::always_inline]] inline char* Digitos(char* destino, quint64 numero)
{
    // 1233 / 4096 is just above the logarithm of 2, which gives the digits of the highest bit's power or one fewer.
    int tamanho = (std::bit_width(numero) * 1233) >> 12;
    tamanho += (numero | 1) >= dezElevado[tamanho];
    char* const fim = destino + tamanho;
    DigitosAte(fim, numero);
    return fim;
}

/// The digits of `absoluto` over ten to the `casas`, which a constant makes a multiplication: at least one digit
/// before the separator, none of it when it is NUL.
template <int casas>
[[gnu::always_inline]] inline char* EscreverFixo(char* destino, quint64 absoluto, char separador)
{
    constexpr quint64 escala = potencias[casas];
    destino = Digitos(destino, absoluto / escala);
    if (separador != '\0')
        *destino++ = separador;
    quint64 resto = absoluto % escala;
    int antes = casas;
    for (; antes >= 2; antes -= 2, resto /= 100)
        std::memcpy(destino + antes - 2, &kParesDeDigitos[2 * (resto % 100)], 2);
    if (antes == 1)
        destino[0] = char('0' + resto);
    return destino + casas;
}

template <int casas>
[[gnu::always_inline]] inline char* EscreverEmCasas(char* destino, qint64 escalado, char separador = ',')
{
    if (escalado < 0)
        *destino++ = '-';
    return EscreverFixo<casas>(destino, escalado < 0 ? 0 - quint64(escalado) : quint64(escalado), separador);
}

/// As EscreverEscalado, for a number of 64 bits: at least one digit before the separator, none of it when it is NUL.
char* EscreverEmCasas(char* destino, qint64 escalado, int casas, char separador = ',')
{
    if (escalado < 0)
        *destino++ = '-';
    const quint64 absoluto = escalado < 0 ? 0 - quint64(escalado) : quint64(escalado);
    switch (casas) {
    case 0: return Digitos(destino, absoluto);
    case 1: return EscreverFixo<1>(destino, absoluto, separador);
    case 2: return EscreverFixo<2>(destino, absoluto, separador);
    case 3: return EscreverFixo<3>(destino, absoluto, separador);
    case 4: return EscreverFixo<4>(destino, absoluto, separador);
    case 5: return EscreverFixo<5>(destino, absoluto, separador);
    case 6: return EscreverFixo<6>(destino, absoluto, separador);
    default: break;
    }
    char digitos[24];
    const int tamanho = int(std::to_chars(digitos, std::end(digitos), absoluto).ptr - digitos);
    const int inteiros = tamanho - casas;
    if (inteiros > 0)
        destino = std::copy_n(digitos, inteiros, destino);
    else
        *destino++ = '0';
    if (separador != '\0')
        *destino++ = separador;
    if (inteiros >= 0)
        return std::copy_n(digitos + inteiros, casas, destino);
    destino = std::fill_n(destino, -inteiros, '0');
    return std::copy_n(digitos, tamanho, destino);
}

/// Money with `casas` decimals, by constant divisors or a constant factor, halves to the even digit.
template <int casas>
char* EmCasasDeDinheiro(char* destino, qint64 dinheiro)
{
    constexpr int diferenca = casas - Currency::casas;
    constexpr char separador = casas > 0 ? ',' : '\0';
    if constexpr (diferenca <= 0) {
        const qint64 escalado = Reduzir<qint64(potencias[-diferenca])>(dinheiro, Arredondamento::MeioPar);
        return EscreverEmCasas<casas>(destino, escalado, separador);
    } else {
        constexpr auto fator = qint64(potencias[diferenca]);
        constexpr qint64 limite = std::numeric_limits<qint64>::max() / fator;
        if (dinheiro < -limite || dinheiro > limite)
            return nullptr;
        return EscreverEmCasas<casas>(destino, dinheiro * fator, separador);
    }
}

/// The same for the pictures' usual decimals, or null, for the caller to take the general path.
char* EmCasasDeDinheiro(char* destino, qint64 dinheiro, int casas)
{
    switch (casas) {
    case 0: return EmCasasDeDinheiro<0>(destino, dinheiro);
    case 1: return EmCasasDeDinheiro<1>(destino, dinheiro);
    case 2: return EmCasasDeDinheiro<2>(destino, dinheiro);
    case 3: return EmCasasDeDinheiro<3>(destino, dinheiro);
    case 4: return EmCasasDeDinheiro<4>(destino, dinheiro);
    case 5: return EmCasasDeDinheiro<5>(destino, dinheiro);
    case 6: return EmCasasDeDinheiro<6>(destino, dinheiro);
    default: return nullptr;
    }
}

int DelimitadorSimples(const QByteArray& delimitador)
{
    return delimitador.size() > 1 ? -1 : delimitador.isEmpty() ? 0 : uchar(delimitador[0]);
}

} // namespace

Linha::Linha(const Geracao& geracao)
    : geracao(geracao), delimitador_(Codificar(geracao.escritor.Delimitador)),
      delimitadorSimples_(DelimitadorSimples(delimitador_)), aparar_(geracao.escritor.TrimString),
      textoDaMascara_(geracao.escritor.CurMascara), mascaraDoArquivo_(textoDaMascara_)
{
    for (int byte = 0; byte < std::ssize(proprios_); ++byte)
        proprios_[byte] = byte == '\r' || byte == '\n' || byte == delimitadorSimples_ ? ' ' : char8_t(byte);
    // Zero with the picture's decimals, where the picture has money's or fewer.
    static_assert(sizeof zeroDoArquivo_.bytes > 2 + Currency::casas);
    char* const zero = reinterpret_cast<char*>(zeroDoArquivo_.bytes);
    if (mascaraDoArquivo_.Tipo() == Mascara::Forma::Casas && mascaraDoArquivo_.Casas() <= Currency::casas)
        tamanhoDoZero_ = EscreverEmCasas(zero, 0, mascaraDoArquivo_.Casas()) - zero;
    emCentavos_ =
        delimitadorSimples_ > 0 && mascaraDoArquivo_.Tipo() == Mascara::Forma::Casas && mascaraDoArquivo_.Casas() == 2;
}

Linha& Linha::Ascii(std::string_view texto)
{
    // Codes are ASCII: with no byte that a field would change, they are their own bytes, and need no QString.
    if (delimitadorSimples_ >= 0) {
        const qsizetype antes = tamanho_;
        const qsizetype inicio = AbrirCampo();
        char8_t* escrito = Cursor(qsizetype(texto.size()));
        const char8_t delimitador = char8_t(delimitadorSimples_);
        for (const char caractere : texto) {
            const auto byte = char8_t(caractere);
            if (byte >= 0x80 || byte == '\r' || byte == '\n' || byte == delimitador || byte == '\0') {
                escrito = nullptr;
                break;
            }
            *escrito++ = byte;
        }
        if (escrito) {
            tamanho_ = escrito - dados_;
            ApararCampo(inicio);
            return *this;
        }
        tamanho_ = antes;
    }
    return LFill(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
}

void Linha::FormarEm(Destino* destino)
{
    destino_ = destino;
    tamanho_ = 0;
    if (!destino) {
        dados_ = propria_.get();
        capacidade_ = capacidadePropria_;
    }
}

Linha& Linha::Iniciar(std::string_view codigo)
{
    Limpar();
    if (codigo.data() != codigo_.data() || codigo.size() != codigo_.size()) {
        Ascii(codigo);
        inicio_ = Bytes().toByteArray();
        tamanhoDoInicio_ = 0;
        if (inicio_.size() <= qsizetype(sizeof inicioCurto_.bytes)) {
            std::memcpy(inicioCurto_.bytes, inicio_.constData(), size_t(inicio_.size()));
            tamanhoDoInicio_ = inicio_.size();
        }
        codigo_ = codigo;
        return *this;
    }
    const qsizetype bytes = inicio_.size();
    if (bytes <= qsizetype(sizeof inicioCurto_.bytes)) {
        // Whole, in a few moves rather than a call: what lies past the code is overwritten by the fields.
        const auto curto = inicioCurto_;
        std::memcpy(Cursor(sizeof curto.bytes), curto.bytes, sizeof curto.bytes);
    } else {
        std::memcpy(Cursor(bytes), inicio_.constData(), size_t(bytes));
    }
    tamanho_ = bytes;
    return *this;
}

/// The commonest field of all goes straight to its digits where the file's picture has money's decimals or fewer.
Linha& Linha::EmCasasDoArquivo(Currency numero)
{
    const int casas = mascaraDoArquivo_.Casas();
    if (mascaraDoArquivo_.Tipo() != Mascara::Forma::Casas || casas > Currency::casas)
        return LFill(numero, 0, 2);
    AbrirCampo();
    char* const campo = Espaco(maiorDecimal);
    // The files' own picture has two decimals.
    if (casas == 2)
        Ate(EscreverEmCasas<2>(campo, Reduzir<100>(numero.Bruto(), Arredondamento::MeioPar)));
    else
        Ate(EscreverEmCasas(campo, EmCasas(numero.Bruto(), casas, Arredondamento::MeioPar), casas));
    return *this;
}

Linha& Linha::Dinheiro(const CampoDinheiro& campo)
{
    // With decimals, an optional amount is any other; without the comma, it drops its leading zeros.
    if (!campo.nulo || tamanhoDoZero_ > 0)
        return *this << campo.valor;
    return LFill(campo.valor, 0, 2, true);
}

/// The commonest text is of ASCII and Latin letters, each written by its own byte from a table. Any other goes to
/// LFill.
Linha& Linha::Texto(QStringView texto)
{
    tamanho_ = TextoAte(tamanho_, texto);
    return *this;
}

/// After a line of `antes` bytes, the delimiter and room for `bytes` more: where the field's bytes go.
char8_t* Linha::AbrirCampo(qsizetype antes, qsizetype bytes)
{
    if (antes + 1 + bytes > capacidade_) [[unlikely]] {
        tamanho_ = antes;
        Crescer(1 + bytes);
    }
    char8_t* const dados = dados_;
    dados[antes] = char8_t(delimitadorSimples_);
    return dados + antes + 1;
}

/// The same from a line of `antes` bytes, which the caller may not have stored: a text goes in by its own bytes
/// from the length that comes in a register.
qsizetype Linha::TextoAte(qsizetype antes, QStringView texto)
{
    const qsizetype tamanho = texto.size();
    if (delimitadorSimples_ <= 0 || tamanho == 0) {
        tamanho_ = antes;
        return LFill(texto).tamanho_;
    }
    const qsizetype inicio = antes + 1;
    char* const escrito = reinterpret_cast<char*>(AbrirCampo(antes, tamanho));
    const char16_t* const caracteres = texto.utf16();
    for (qsizetype i = CopiarDeOitoEmOito(escrito, caracteres, tamanho, char16_t(delimitadorSimples_)); i < tamanho;
         ++i) {
        const char16_t caractere = caracteres[i];
        if (caractere >= 0x100 || (caractere >= 0x80 && caractere < 0xA0)) {
            tamanho_ = antes;
            return LFill(texto).tamanho_;
        }
        escrito[i] = char(proprios_[caractere]);
    }
    // Whether the field ends in a blank is known from its last character, with no byte read back.
    tamanho_ = inicio + tamanho;
    if (aparar_ && proprios_[caracteres[tamanho - 1]] <= ' ')
        ApararCampo(inicio);
    return tamanho_;
}

/// A short text's characters are printable and their own bytes, so that only the delimiter among them becomes
/// another byte: the text goes in whole, zeros after it included, and is looked at again only when it has one.
qsizetype Linha::CurtoAte(qsizetype antes, const TextoDoRegistro& texto)
{
    const qsizetype tamanho = texto.size();
    if (delimitadorSimples_ <= 0) {
        tamanho_ = antes;
        return LFill(texto.Texto()).tamanho_;
    }
    constexpr qsizetype inteiro = TextoDoRegistro::emBloco;
    const qsizetype inicio = antes + 1;
    char8_t* const escrito = AbrirCampo(antes, inteiro);
    const char* const curto = texto.Curto();
    std::memcpy(escrito, curto, inteiro);
    if (texto.TemByte(char8_t(delimitadorSimples_)))
        for (qsizetype i = 0; i < tamanho; ++i)
            escrito[i] = proprios_[uchar(curto[i])];
    tamanho_ = inicio + tamanho;
    if (aparar_ && escrito[tamanho - 1] <= ' ')
        ApararCampo(inicio);
    return tamanho_;
}

Linha& Linha::Inteiro(const CampoInteiro& campo)
{
    const qsizetype inicio = AbrirCampo();
    if (campo.nulo && campo.valor == 0)
        return *this;
    Ate(EscreverEmCasas(Espaco(maiorDecimal), campo.valor, 0));
    if (campo.tamanho > 0)
        tamanho_ = std::min(tamanho_, inicio + campo.tamanho);
    CompletarEsquerda(inicio, campo.tamanho, '0');
    return *this;
}

qsizetype Linha::AsciiAte(std::string_view texto)
{
    Ascii(texto);
    return tamanho_;
}

qsizetype Linha::InteiroAte(const CampoInteiro& campo)
{
    Inteiro(campo);
    return tamanho_;
}

/// The same from a line of `antes` bytes, which the caller may not have stored.
qsizetype Linha::EmCasasDoArquivoAte(qsizetype antes, Currency numero)
{
    const int casas = mascaraDoArquivo_.Casas();
    if (delimitadorSimples_ <= 0 || mascaraDoArquivo_.Tipo() != Mascara::Forma::Casas || casas > Currency::casas) {
        tamanho_ = antes;
        return EmCasasDoArquivo(numero).tamanho_;
    }
    if (antes + 1 + maiorDecimal > capacidade_) [[unlikely]] {
        tamanho_ = antes;
        Crescer(1 + maiorDecimal);
    }
    char* const dados = Dados();
    dados[antes] = char(delimitadorSimples_);
    char* const campo = dados + antes + 1;
    // The files' own picture has two decimals.
    char* const fim = casas == 2
                          ? EscreverEmCasas<2>(campo, Reduzir<100>(numero.Bruto(), Arredondamento::MeioPar))
                          : EscreverEmCasas(campo, EmCasas(numero.Bruto(), casas, Arredondamento::MeioPar), casas);
    return tamanho_ = fim - dados;
}

qsizetype Linha::DataAte(QDate data)
{
    LFill(data, u"ddmmyyyy");
    return tamanho_;
}

qsizetype Linha::PreencherAte(const CampoTexto& campo)
{
    if (campo.curto)
        LFill(campo.curto->Texto(), campo.tamanho, campo.nulo);
    else
        LFill(campo.valor, campo.tamanho, campo.nulo);
    return tamanho_;
}

qsizetype Linha::ValorAte(const CampoValor& campo)
{
    // A picture of so many decimals, the commonest, goes straight from money to its digits.
    const Mascara& figura = campo.mascara.Tipo() == Mascara::Forma::DoArquivo ? mascaraDoArquivo_ : campo.mascara;
    if (delimitadorSimples_ > 0 && figura.Tipo() == Mascara::Forma::Casas) {
        if (tamanho_ + 1 + maiorDecimal > capacidade_) [[unlikely]]
            Crescer(1 + maiorDecimal);
        char* const dados = Dados();
        dados[tamanho_] = char(delimitadorSimples_);
        if (char* const fim = EmCasasDeDinheiro(dados + tamanho_ + 1, campo.valor.Dinheiro(), figura.Casas()))
            return tamanho_ = fim - dados;
    }
    LFill(campo.valor, campo.tamanho, campo.casas, campo.nulo, '0', campo.mascara);
    return tamanho_;
}

qsizetype Linha::DinheiroAte(const CampoDinheiro& campo)
{
    Dinheiro(campo);
    return tamanho_;
}

qsizetype Linha::CasasAte(const CampoCasas& campo)
{
    DFill(campo.valor, campo.casas, campo.nulo);
    return tamanho_;
}

Linha& Linha::RFill(QStringView texto, int tamanho, char caractere)
{
    const qsizetype inicio = AcrescentarTexto(texto, tamanho);
    if (const qsizetype faltam = inicio + tamanho - tamanho_; faltam > 0) {
        std::memset(Espaco(faltam), caractere, size_t(faltam));
        tamanho_ += faltam;
    }
    if (caractere == '?')
        std::replace(Dados() + inicio, Dados() + tamanho_, ' ', '?');
    ApararCampo(inicio);
    return *this;
}

Linha& Linha::LFill(QStringView texto, int tamanho, bool nulo, char caractere)
{
    if (texto.isEmpty() && (nulo || tamanho == 0)) {
        AbrirCampo();
        return *this;
    }
    const qsizetype inicio = AcrescentarTexto(texto, tamanho);
    CompletarEsquerda(inicio, tamanho, caractere);
    ApararCampo(inicio);
    return *this;
}

Linha& Linha::LFill(const Numero& numero, int tamanho, int casas, bool nulo, char caractere, const Mascara& mascara)
{
    const qsizetype inicio = AbrirCampo();
    if (numero.ausente || (nulo && numero.zero))
        return *this;

    const Mascara& figura = mascara.Tipo() == Mascara::Forma::DoArquivo ? mascaraDoArquivo_ : mascara;
    if (figura.Tipo() == Mascara::Forma::Casas || figura.Tipo() == Mascara::Forma::Geral) {
        AcrescentarComMascara(numero.Dinheiro(), figura);
        return *this;
    }
    AcrescentarSemVirgula(numero, casas, nulo);
    if (tamanho_ > inicio)
        CompletarEsquerda(inicio, tamanho, caractere);
    return *this;
}

Linha& Linha::LFill(QDate data, QStringView mascara, bool nulo)
{
    AbrirCampo();
    const QDate dia = nulo ? data : OuDiaZero(data);
    if (!dia.isValid())
        return *this;
    int ano = 0, mes = 0, diaDoMes = 0;
    dia.getDate(&ano, &mes, &diaDoMes);
    if (mascara == u"ddmmyyyy" && ano > 0 && ano <= 9999) {
        AcrescentarData(diaDoMes, mes, ano);
        return *this;
    }
    const QString texto = FormatarData(dia, mascara);
    Ate(CodificarEm(Espaco(texto.size()), texto));
    return *this;
}

Linha& Linha::DFill(const Numero& numero, int casas, bool nulo)
{
    AbrirCampo();
    if (numero.ausente || (nulo && numero.zero))
        return *this;
    qint64 escalado = 0;
    if (EmDinheiro(numero, casas))
        Ate(EscreverEmCasas(Espaco(maiorDecimal), EmCasas(numero.dinheiro, casas, Arredondamento::MeioFora), casas));
    else if (!numero.emDinheiro && InteiroDoReal(numero.real, casas, escalado))
        Ate(EscreverEmCasas(Espaco(maiorDecimal), escalado, casas));
    else
        Ate(EscreverDecimal(Espaco(maiorDecimal), numero.Valor(), casas));
    return *this;
}

QByteArrayView Linha::EncerradaFora()
{
    AbrirCampo();
    char8_t* const fim = Cursor(2);
    fim[0] = '\r';
    fim[1] = '\n';
    tamanho_ += 2;
    return Bytes();
}

qsizetype Linha::AbrirCampoLongo()
{
    // Without a delimiter there is nothing to write, and the line may not yet have any room at all.
    const qsizetype largura = delimitador_.size();
    if (largura == 0)
        return tamanho_;
    std::memcpy(Espaco(largura), delimitador_.constData(), size_t(largura));
    return tamanho_ += largura;
}

[[gnu::always_inline]] inline qsizetype Linha::AcrescentarTexto(QStringView texto, int tamanhoMaximo)
{
    const qsizetype inicio = AbrirCampo();
    char* escrito = Espaco(texto.size());

    // ASCII and the letters of U+00A0 to U+00FF are their own bytes in Windows-1252, and with a delimiter of one
    // byte each character is looked at once.
    qsizetype proprios = 0;
    if (delimitadorSimples_ >= 0) {
        const char16_t* const caracteres = texto.utf16();
        proprios = CopiarDeOitoEmOito(escrito, caracteres, texto.size(), char16_t(delimitadorSimples_));
        escrito += proprios;
        for (; proprios < texto.size(); ++proprios) {
            const char16_t caractere = caracteres[proprios];
            if (caractere >= 0x100 || (caractere >= 0x80 && caractere < 0xA0))
                break;
            *escrito++ = char(proprios_[caractere]);
        }
    }

    if (proprios < texto.size()) {
        char* const resto = escrito;
        const char* const fim = CodificarEm(resto, texto.sliced(proprios));
        // Each delimiter in the text becomes one blank. With none, a NUL does.
        const char* const delimitador = delimitador_.constData();
        const qsizetype largura = delimitador_.size();
        for (const char* lido = resto; lido < fim;) {
            const char byte = *lido;
            if (byte == '\r' || byte == '\n') {
                *escrito++ = ' ';
                ++lido;
            } else if (byte == *delimitador && fim - lido >= largura &&
                       std::memcmp(lido, delimitador, size_t(largura)) == 0) {
                *escrito++ = ' ';
                lido += qMax<qsizetype>(largura, 1);
            } else {
                *escrito++ = *lido++;
            }
        }
    }
    Ate(escrito);
    if (tamanhoMaximo > 0)
        tamanho_ = std::min(tamanho_, inicio + tamanhoMaximo);
    return inicio;
}

/// The value is taken as money, its halves going to the even digit, and is rounded once more to the picture.
void Linha::AcrescentarComMascara(qint64 dinheiro, const Mascara& mascara)
{
    const int casas = mascara.Casas();
    if (mascara.Tipo() != Mascara::Forma::Casas) {
        const QString texto = FormatarNumero(
            mascara.Texto(), ArredondarMeioPar(Currency::DeBruto(dinheiro), CasasDaMascara(mascara.Texto())));
        Ate(CodificarEm(Espaco(texto.size()), texto));
    } else if (char* const fim = EmCasasDeDinheiro(Espaco(maiorDecimal), dinheiro, casas)) {
        Ate(fim);
    } else if (EmDinheiro(Currency::DeBruto(dinheiro), casas)) {
        Ate(EscreverEmCasas(Espaco(maiorDecimal), EmCasas(dinheiro, casas, Arredondamento::MeioPar), casas));
    } else {
        Ate(EscreverDecimal(Espaco(maiorDecimal), Currency::DeBruto(dinheiro), casas));
    }
}

/// An optional field drops its leading zeros, and with them a value that rounds to zero.
void Linha::AcrescentarSemVirgula(const Numero& numero, int casas, bool nulo)
{
    const bool emDinheiro = EmDinheiro(numero, casas);
    if (!nulo) {
        if (emDinheiro)
            Ate(EscreverEmCasas(Espaco(maiorDecimal), EmCasas(numero.dinheiro, casas, Arredondamento::MeioFora), casas,
                                '\0'));
        else
            Ate(EscreverDecimal(Espaco(maiorDecimal), numero.Valor(), casas, '\0'));
    } else if (const qint64 escalado = emDinheiro ? EmCasas(numero.dinheiro, casas, Arredondamento::MeioFora)
                                                  : Escalar(numero.Valor(), casas, Arredondamento::MeioFora);
               escalado != 0) {
        Ate(EscreverEmCasas(Espaco(maiorDecimal), escalado, 0));
    }
}

/// "ddmmyyyy".
void Linha::AcrescentarData(int dia, int mes, int ano)
{
    char* const data = Espaco(8);
    const auto doisDigitos = [](char* destino, int numero) {
        destino[0] = char('0' + numero / 10);
        destino[1] = char('0' + numero % 10);
    };
    doisDigitos(data, dia);
    doisDigitos(data + 2, mes);
    doisDigitos(data + 4, ano / 100);
    doisDigitos(data + 6, ano % 100);
    Ate(data + 8);
}

void Linha::PreencherEsquerda(qsizetype inicio, int tamanho, char caractere)
{
    const qsizetype faltam = inicio + tamanho - tamanho_;
    const qsizetype campo = tamanho_ - inicio;
    Espaco(faltam);
    char* const dados = Dados() + inicio;
    std::memmove(dados + faltam, dados, size_t(campo));
    std::memset(dados, caractere, size_t(faltam));
    tamanho_ += faltam;
}

void Linha::Crescer(qsizetype bytes)
{
    if (destino_) {
        dados_ = destino_->Ampliar(tamanho_, bytes, capacidade_);
        return;
    }
    capacidadePropria_ = std::max({qsizetype(256), 2 * capacidadePropria_, tamanho_ + bytes});
    auto maiores = std::make_unique_for_overwrite<char8_t[]>(size_t(capacidadePropria_));
    if (tamanho_ > 0)
        std::memcpy(maiores.get(), dados_, size_t(tamanho_));
    propria_ = std::move(maiores);
    dados_ = propria_.get();
    capacidade_ = capacidadePropria_;
}

} // namespace velvora::sped
