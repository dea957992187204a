#include "dfe/xml/tipo_do_leiaute.h"

#include "base/uf.h"
#include "dfe/erro.h"
#include "dfe/municipios/municipios.h"
#include "dfe/xml/documento_xml.h"

#include <algorithm>
#include <array>
#include <functional>

namespace velvora::dfe {
namespace {

constexpr std::string_view kMunicipioDoExterior = "9999999";

constexpr bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

bool SoDigitos(std::string_view texto)
{
    return std::ranges::all_of(texto, Digito);
}

/// The abbreviation of the municipality's state, as Municipio::UF gives it; empty for a code of no state.
std::string_view SiglaDoMunicipio(const municipios::Municipio& municipio)
{
    for (const Uf& uf : Ufs()) {
        if (uf.codigo == municipio.codigo / 100'000)
            return uf.sigla;
    }
    return {};
}

int Numero(std::string_view texto)
{
    int numero = 0;
    for (const char c : texto)
        numero = numero * 10 + (c - '0');
    return numero;
}

/// The check digit of `digitos` by weights from 2 to `ate`, from the right, as CNPJ and CPF weigh theirs.
int DigitoPorPesos(std::string_view digitos, int ate)
{
    int soma = 0, peso = 2;
    for (size_t i = digitos.size(); i-- > 0;) {
        soma += (digitos[i] - '0') * peso;
        peso = peso == ate ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool DigitosConferem(std::string_view numero, size_t tamanho, int ate)
{
    if (numero.size() != tamanho || !SoDigitos(numero))
        return false;
    // A number of one digit repeated passes the weights and is none.
    if (std::ranges::all_of(numero, [&](char c) { return c == numero.front(); }))
        return false;
    return DigitoPorPesos(numero.substr(0, tamanho - 2), ate) == numero[tamanho - 2] - '0' &&
           DigitoPorPesos(numero.substr(0, tamanho - 1), ate) == numero[tamanho - 1] - '0';
}

// What ClassesDosBytes notes of a value's bytes.
constexpr unsigned kReferencia = 1; ///< a reference or a CDATA section begins
constexpr unsigned kForaDoAscii = 2;
constexpr unsigned kControle = 4; ///< a byte below the space

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    classes['&'] = classes['<'] = kReferencia;
    for (int c = 0; c < ' '; ++c)
        classes[size_t(c)] = kControle;
    for (size_t c = 0x80; c < classes.size(); ++c)
        classes[c] = kForaDoAscii;
    return classes;
}();

/// The classes of the value's bytes together, in one pass over them.
unsigned ClassesDosBytes(std::string_view bytes)
{
    unsigned classes = 0;
    for (const char c : bytes)
        classes |= kClasses[static_cast<unsigned char>(c)];
    return classes;
}

QString Citado(const QString& texto)
{
    return "\"" + texto + "\"";
}

/// The value as a refusal quotes it: whole, or its first letters where it is long, so that a value of megabytes is
/// never copied to be told.
QString Citado(const Conteudo& lido)
{
    constexpr size_t kCitavel = 200;
    std::string_view bytes = lido.Bytes();
    if (bytes.size() <= kCitavel)
        return Citado(lido.Texto());
    size_t corte = kCitavel;
    while (corte > 0 && (static_cast<unsigned char>(bytes[corte]) & 0xC0) == 0x80)
        --corte;
    return Citado(QString::fromUtf8(bytes.data(), qsizetype(corte)) + "...");
}

bool DataDoSeculo(std::string_view texto)
{
    if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-' || !texto.starts_with("20"))
        return false;
    const std::string_view ano = texto.substr(0, 4), mes = texto.substr(5, 2), dia = texto.substr(8, 2);
    return SoDigitos(ano) && SoDigitos(mes) && SoDigitos(dia) && QDate(Numero(ano), Numero(mes), Numero(dia)).isValid();
}

/// A real date written dd/mm/yyyy (`forma` 1) or yyyymmdd (`forma` 2).
bool DataNaForma(std::string_view texto, int forma)
{
    std::string_view ano, mes, dia;
    if (forma == 1 && texto.size() == 10 && texto[2] == '/' && texto[5] == '/') {
        dia = texto.substr(0, 2), mes = texto.substr(3, 2), ano = texto.substr(6, 4);
    } else if (forma == 2 && texto.size() == 8) {
        ano = texto.substr(0, 4), mes = texto.substr(4, 2), dia = texto.substr(6, 2);
    } else {
        return false;
    }
    return SoDigitos(ano) && SoDigitos(mes) && SoDigitos(dia) && QDate(Numero(ano), Numero(mes), Numero(dia)).isValid();
}

bool HoraDoDia(std::string_view texto)
{
    if (texto.size() != 8 || texto[2] != ':' || texto[5] != ':')
        return false;
    const std::string_view h = texto.substr(0, 2), m = texto.substr(3, 2), s = texto.substr(6, 2);
    return SoDigitos(h) && SoDigitos(m) && SoDigitos(s) && Numero(h) < 24 && Numero(m) < 60 && Numero(s) < 60;
}

/// -11:00 to +11:00 and +12:00, in whole hours.
bool FusoDoLeiaute(std::string_view fuso)
{
    if (fuso.size() != 6 || (fuso[0] != '+' && fuso[0] != '-') || fuso.substr(3) != ":00" ||
        !SoDigitos(fuso.substr(1, 2)))
        return false;
    const int horas = Numero(fuso.substr(1, 2));
    return horas <= 11 || (horas == 12 && fuso[0] == '+');
}

/// Whether the decimal is of its type, told in one pass for one written as most are: digits, a point among them at
/// most, not beginning with 0, in a type that takes anything up from 0. False where that is not known so, for
/// ForaDoDecimal to tell.
bool DecimalComum(const TipoDoLeiaute& tipo, std::string_view texto)
{
    if (texto.empty() || texto.front() == '0' || (tipo.d & 4))
        return false;
    size_t ponto = texto.size();
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '.' && ponto == texto.size())
            ponto = i;
        else if (!Digito(texto[i]))
            return false;
    }
    if (ponto == texto.size())
        return int(ponto) <= tipo.a && !(tipo.d & 32);
    const auto casas = int(texto.size() - ponto - 1);
    return ponto > 0 && int(ponto) <= tipo.a && casas > 0 && casas >= tipo.b && casas <= tipo.c;
}

/// Why the decimal is not of its type; empty when it is.
QString ForaDoDecimal(const TipoDoLeiaute& tipo, std::string_view texto)
{
    const char* const separadores = (tipo.d & 16) ? ".," : (tipo.d & 8) ? "," : ".";
    const size_t ponto = texto.find_first_of(separadores);
    const std::string_view inteiros = texto.substr(0, ponto);
    const std::string_view casas = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
    if (texto.starts_with('-') || texto.starts_with('+'))
        return "o leiaute não tem sinal neste valor.";
    if (inteiros.empty() || !SoDigitos(inteiros) || !SoDigitos(casas) ||
        (ponto != std::string_view::npos && casas.empty()))
        return (tipo.d & 16)  ? "não é um número escrito com algarismos e, nos decimais, um ponto ou uma vírgula."
               : (tipo.d & 8) ? "não é um número escrito com algarismos e, nos decimais, uma vírgula."
                              : "não é um número escrito com algarismos e, nos decimais, um ponto.";
    if (inteiros.size() > 1 && inteiros.front() == '0')
        return "o leiaute não tem zeros à esquerda neste valor.";
    if (ponto == std::string_view::npos && (tipo.d & 32))
        return tipo.b == tipo.c
                   ? QString("não tem casas decimais, e o leiaute tem %1.").arg(tipo.c)
                   : QString("não tem casas decimais, e o leiaute tem de %1 a %2.").arg(tipo.b).arg(tipo.c);
    if (int(inteiros.size()) > tipo.a)
        return QString("tem %1 algarismos antes do ponto, e o máximo é %2.").arg(inteiros.size()).arg(tipo.a);
    if (ponto != std::string_view::npos && (int(casas.size()) < tipo.b || int(casas.size()) > tipo.c))
        return tipo.b == tipo.c ? QString("tem %1 casas decimais, e o leiaute tem %2.").arg(casas.size()).arg(tipo.c)
                                : QString("tem %1 casas decimais, e o leiaute tem de %2 a %3.")
                                      .arg(casas.size())
                                      .arg(tipo.b)
                                      .arg(tipo.c);
    const bool zero = inteiros == "0" && std::ranges::all_of(casas, [](char c) { return c == '0'; });
    if (zero && !(tipo.d & (casas.empty() ? 1 : 2)))
        return "o leiaute não tem o zero neste valor.";
    if ((tipo.d & 4) &&
        (inteiros.size() > 3 ||
         (inteiros.size() == 3 && (inteiros != "100" || !std::ranges::all_of(casas, [](char c) { return c == '0'; })))))
        return "passa de 100.";
    return {};
}

/// Why the value is not XML's decimal of the type's digits: a sign at most, digits with a point among or around
/// them, the digits counted as the value holds them (no zero to the left of the first nor to the right of the last
/// decimal). Empty when it is.
QString ForaDoXsDecimal(const TipoDoLeiaute& tipo, std::string_view texto)
{
    const bool negativo = texto.starts_with('-');
    if (texto.starts_with('+') || negativo)
        texto.remove_prefix(1);
    const size_t ponto = texto.find('.');
    std::string_view antes = texto.substr(0, ponto);
    std::string_view depois = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
    if ((antes.empty() && depois.empty()) || !SoDigitos(antes) || !SoDigitos(depois) ||
        (tipo.c == 1 && ponto != std::string_view::npos))
        return tipo.b == 0 ? "não é um número inteiro." : "não é um número decimal.";
    while (!antes.empty() && antes.front() == '0')
        antes.remove_prefix(1);
    while (!depois.empty() && depois.back() == '0')
        depois.remove_suffix(1);
    if (negativo && tipo.d == 1 && !(antes.empty() && depois.empty()))
        return "o leiaute não tem sinal neste valor: é de 0 para cima.";
    if (int(depois.size()) > tipo.b)
        return tipo.b == 0 ? "não é um número inteiro."
                           : QString("tem %1 casas decimais, e o leiaute tem até %2.").arg(depois.size()).arg(tipo.b);
    if (tipo.a > 0 && int(antes.size() + depois.size()) > tipo.a)
        return QString("tem %1 algarismos, e o leiaute tem até %2.").arg(antes.size() + depois.size()).arg(tipo.a);
    return {};
}

/// Z, or an offset of -14:00 to +14:00.
bool FusoXs(std::string_view fuso)
{
    if (fuso == "Z")
        return true;
    if (fuso.size() != 6 || (fuso[0] != '+' && fuso[0] != '-') || fuso[3] != ':' || !SoDigitos(fuso.substr(1, 2)) ||
        !SoDigitos(fuso.substr(4, 2)))
        return false;
    const int horas = Numero(fuso.substr(1, 2)), minutos = Numero(fuso.substr(4, 2));
    return minutos < 60 && (horas < 14 || (horas == 14 && minutos == 0));
}

bool EhDataXs(std::string_view texto)
{
    if (texto.size() < 10 || texto[4] != '-' || texto[7] != '-')
        return false;
    const std::string_view ano = texto.substr(0, 4), mes = texto.substr(5, 2), dia = texto.substr(8, 2);
    if (!SoDigitos(ano) || !SoDigitos(mes) || !SoDigitos(dia) ||
        !QDate(Numero(ano), Numero(mes), Numero(dia)).isValid())
        return false;
    return texto.size() == 10 || FusoXs(texto.substr(10));
}

bool EhMomentoXs(std::string_view texto)
{
    if (texto.size() < 19 || texto[10] != 'T' || !EhDataXs(texto.substr(0, 10)) || !HoraDoDia(texto.substr(11, 8)))
        return false;
    std::string_view resto = texto.substr(19);
    if (resto.starts_with('.')) {
        const size_t fim = std::min(resto.find_first_not_of("0123456789", 1), resto.size());
        if (fim == 1)
            return false;
        resto.remove_prefix(fim);
    }
    return resto.empty() || FusoXs(resto);
}

/// XML's collapse of blanks: each run of them one space, none at the ends.
QString Recolhido(const QString& texto)
{
    QString recolhido;
    recolhido.reserve(texto.size());
    bool branco = false;
    for (const QChar c : texto) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            branco = !recolhido.isEmpty();
            continue;
        }
        if (branco)
            recolhido += u' ';
        branco = false;
        recolhido += c;
    }
    return recolhido;
}

/// Whether the character may begin a name of XML, and whether it may stand in one after its first.
bool ComecaNome(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool SegueNoNome(char32_t c)
{
    return ComecaNome(c) || Digito(char(c < 0x80 ? c : 0)) || c == '-' || c == '.' || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

QString SemBrancosARecolher(const QString& texto)
{
    const auto branco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (branco(texto[i]) && (texto[i] != u' ' || i == 0 || i + 1 == texto.size() || branco(texto[i + 1])))
            return Recolhido(texto);
    }
    return texto;
}

bool NomeSemDoisPontos(const QString& texto)
{
    // A name of ASCII alone, as nearly every one is, is judged letter by letter as it stands.
    if (!texto.isEmpty() && std::ranges::all_of(texto, [](QChar c) { return c.unicode() < 0x80; }))
        return ComecaNome(texto.front().unicode()) &&
               std::all_of(texto.begin() + 1, texto.end(), [](QChar c) { return SegueNoNome(c.unicode()); });
    const QList<uint> letras = texto.toUcs4();
    return !letras.isEmpty() && ComecaNome(letras.front()) &&
           std::all_of(letras.begin() + 1, letras.end(), [](uint c) { return SegueNoNome(c); });
}

namespace {

/// Whether the bytes hold a blank that XML's collapse would change: a run of them, or one other than the space.
bool MudaRecolhido(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\t' || c == '\n' || c == '\r' || (c == ' ' && (i + 1 == bytes.size() || bytes[i + 1] == ' ')))
            return true;
    }
    return false;
}

/// Whether each character lies between the space and "ÿ", the ends not blank.
bool TextoDoLeiaute(const QString& texto)
{
    if (texto.front() <= QChar(' ') || texto.back() <= QChar(' '))
        return false;
    return std::ranges::all_of(texto, [](QChar c) { return c >= QChar(' ') && c.unicode() <= 0xFF; });
}

/// Whether the value is of one of the forms that TipoDoLeiaute::Formas writes.
bool DeUmaForma(std::string_view formas, std::string_view valor)
{
    for (size_t inicio = 0; inicio <= formas.size();) {
        const size_t fim = std::min(formas.find('|', inicio), formas.size());
        std::string_view forma = formas.substr(inicio, fim - inicio);
        inicio = fim + 1;
        std::string_view resto = valor;
        if (forma.starts_with('@')) {
            const size_t cerquilha = forma.find('#');
            if (resto.empty() || forma.substr(1, cerquilha - 1).find(resto.front()) == std::string_view::npos)
                continue;
            resto.remove_prefix(1);
            forma.remove_prefix(cerquilha);
        }
        if (!forma.starts_with('#')) {
            if (forma == valor)
                return true;
            continue;
        }
        const size_t traco = forma.find('-');
        const std::string_view de = forma.substr(1, traco == std::string_view::npos ? forma.npos : traco - 1);
        const std::string_view ate = traco == std::string_view::npos ? de : forma.substr(traco + 1);
        if (SoDigitos(resto) && int(resto.size()) >= Numero(de) && int(resto.size()) <= Numero(ate))
            return true;
    }
    return false;
}

/// Whether the value is one of the codes, split by "|"; walked by hand, since most codes are a letter or two.
bool UmDosCodigos(const char* codigos, std::string_view valor)
{
    for (const char* inicio = codigos;; ++codigos) {
        if (*codigos != '|' && *codigos != '\0')
            continue;
        if (std::string_view(inicio, size_t(codigos - inicio)) == valor)
            return true;
        if (*codigos == '\0')
            return false;
        inicio = codigos + 1;
    }
}

constexpr size_t kLetrasDoCurto = 7;

/// A code of 7 letters at most as one number: its letters, and its length in the highest byte, so that no two codes
/// give the same.
uint64_t Curto(std::string_view codigo)
{
    uint64_t numero = uint64_t(codigo.size()) << 56;
    for (size_t i = 0; i < codigo.size(); ++i)
        numero |= uint64_t(static_cast<unsigned char>(codigo[i])) << (8 * i);
    return numero;
}

/// The codes split by "|", each as Curto gives it, in order; nothing when one has more than 7 letters.
std::vector<uint64_t> CodigosCurtos(std::string_view codigos)
{
    std::vector<uint64_t> curtos;
    for (size_t inicio = 0; inicio <= codigos.size();) {
        const size_t fim = std::min(codigos.find('|', inicio), codigos.size());
        if (fim - inicio > kLetrasDoCurto)
            return {};
        curtos.push_back(Curto(codigos.substr(inicio, fim - inicio)));
        inicio = fim + 1;
    }
    std::ranges::sort(curtos);
    return curtos;
}

/// The blanks at the ends of a text, each one character, that count in its length: those that its type keeps, but
/// for a text of blanks alone where its type takes none such.
size_t BrancosContados(const TipoDoLeiaute& tipo, const Conteudo& lido, bool soBrancos)
{
    if (tipo.brancos == TipoDoLeiaute::Recolhidos || tipo.c == 0 || tipo.c == 3 || (tipo.c == 2 && soBrancos))
        return 0;
    return lido.Brancos();
}

qsizetype Caracteres(const QString& texto)
{
    return texto.size() - std::ranges::count_if(texto, [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

bool DigitosDoCNPJ(std::string_view cnpj)
{
    return DigitosConferem(cnpj, 14, 9);
}

bool DigitosDoCPF(std::string_view cpf)
{
    return DigitosConferem(cpf, 11, 11);
}

size_t TiposDoLeiaute::Espalhar::operator()(const Chave& chave) const
{
    const size_t pai = std::hash<std::string_view>()(chave.pai);
    return pai ^ (std::hash<std::string_view>()(chave.elemento) + 0x9e3779b97f4a7c15ULL + (pai << 6) + (pai >> 2));
}

TiposDoLeiaute::TiposDoLeiaute(std::span<const TipoDoLeiaute> linhas) : primeira_(linhas.data())
{
    linhas_.reserve(linhas.size());
    codigos_.resize(linhas.size());
    for (const TipoDoLeiaute& linha : linhas) {
        if (linha.tipo == TipoDoLeiaute::Codigos)
            codigos_[size_t(&linha - primeira_)] = CodigosCurtos(linha.texto);
        if (linha.tipo == TipoDoLeiaute::Padrao)
            padroes_.emplace(&linha, QRegularExpression(QString("\\A(?:%1)\\z").arg(QString::fromUtf8(linha.texto))));
        // A key that meets again is another type of the same element, at another provider's schema.
        if (const auto [primeira, nova] = linhas_.emplace(Chave{linha.pai, linha.elemento}, &linha); !nova) {
            alternativas_[primeira->second].push_back(&linha);
            continue;
        }
        grupos_[linha.pai].tipos.push_back({FilhosDosGrupos::Chave(linha.elemento), linha.elemento, &linha});
    }
    for (auto& [pai, grupo] : grupos_) {
        std::vector<Grupo::Tipo> tipos = std::move(grupo.tipos);
        while ((size_t(1) << grupo.bits) < 2 * tipos.size())
            ++grupo.bits;
        grupo.tipos.assign(size_t(1) << grupo.bits, {});
        const size_t mascara = grupo.tipos.size() - 1;
        for (const Grupo::Tipo& tipo : tipos) {
            size_t lugar = grupo.Lugar(tipo.chave);
            while (grupo.tipos[lugar].tipo)
                lugar = (lugar + 1) & mascara;
            grupo.tipos[lugar] = tipo;
        }
    }
    while ((size_t(1) << bitsDosGrupos_) < 2 * grupos_.size())
        ++bitsDosGrupos_;
    lugaresDosGrupos_.assign(size_t(1) << bitsDosGrupos_, {});
    for (const auto& [pai, grupo] : grupos_) {
        const uint32_t chave = FilhosDosGrupos::Chave(pai);
        size_t lugar = Espalhado(chave, bitsDosGrupos_);
        while (lugaresDosGrupos_[lugar].grupo)
            lugar = (lugar + 1) & (lugaresDosGrupos_.size() - 1);
        lugaresDosGrupos_[lugar] = {chave, pai, &grupo};
    }
}

TiposDoLeiaute::~TiposDoLeiaute() = default;

const TipoDoLeiaute* TiposDoLeiaute::Do(std::string_view pai, std::string_view elemento) const
{
    const auto achado = linhas_.find(Chave{pai, elemento});
    return achado == linhas_.end() ? nullptr : achado->second;
}

const TiposDoLeiaute::Grupo* TiposDoLeiaute::DoGrupo(std::string_view pai) const
{
    const uint32_t chave = FilhosDosGrupos::Chave(pai);
    for (size_t lugar = Espalhado(chave, bitsDosGrupos_);; lugar = (lugar + 1) & (lugaresDosGrupos_.size() - 1)) {
        const LugarDoGrupo& achado = lugaresDosGrupos_[lugar];
        if (!achado.grupo || (achado.chave == chave && MesmoNome(achado.pai, pai)))
            return achado.grupo;
    }
}

bool TiposDoLeiaute::UmDosCodigosDe(const TipoDoLeiaute& tipo, std::string_view valor) const
{
    // A line of another table, which Conferir may be handed, has its codes walked.
    const bool daTabela = !std::less<>()(&tipo, primeira_) && std::less<>()(&tipo, primeira_ + codigos_.size());
    const std::vector<uint64_t>* curtos = daTabela ? &codigos_[size_t(&tipo - primeira_)] : nullptr;
    if (!curtos || curtos->empty())
        return UmDosCodigos(tipo.texto, valor);
    return valor.size() <= kLetrasDoCurto && std::ranges::binary_search(*curtos, Curto(valor));
}

bool TiposDoLeiaute::TomadoDeImediato(const TipoDoLeiaute& tipo, std::string_view bytes) const
{
    // A number's look takes digits and a point alone, so that no blank that collapsing would change passes it.
    const bool numero = tipo.tipo == TipoDoLeiaute::Decimal || tipo.tipo == TipoDoLeiaute::Digitos ||
                        tipo.tipo == TipoDoLeiaute::Natural;
    if (!numero && tipo.brancos == TipoDoLeiaute::Recolhidos && MudaRecolhido(bytes))
        return false;
    switch (tipo.tipo) {
    case TipoDoLeiaute::Decimal: return DecimalComum(tipo, bytes);
    case TipoDoLeiaute::Digitos: return SoDigitos(bytes) && int(bytes.size()) >= tipo.a && int(bytes.size()) <= tipo.b;
    case TipoDoLeiaute::Natural:
        return (tipo.c == 1 && bytes == "0") ||
               (!bytes.empty() && bytes.front() != '0' && SoDigitos(bytes) && int(bytes.size()) <= tipo.b);
    // A value as written is its text where no reference or CDATA section stands in it.
    case TipoDoLeiaute::Codigos: return !(ClassesDosBytes(bytes) & kReferencia) && UmDosCodigosDe(tipo, bytes);
    case TipoDoLeiaute::Formas:
        return (tipo.a == 0 || int(bytes.size()) >= tipo.a) && (tipo.b == 0 || int(bytes.size()) <= tipo.b) &&
               !(ClassesDosBytes(bytes) & kReferencia) && DeUmaForma(tipo.texto, bytes);
    case TipoDoLeiaute::Texto: {
        // Letters of ASCII, as nearly every text, counted and judged by their bytes.
        const unsigned classes = ClassesDosBytes(bytes);
        if (classes & (kReferencia | kForaDoAscii))
            return false;
        const bool medido = int(bytes.size()) >= tipo.a && (tipo.b == 0 || int(bytes.size()) <= tipo.b);
        return medido &&
               (tipo.c == 1 || bytes.empty() || (bytes.front() > ' ' && bytes.back() > ' ' && !(classes & kControle)));
    }
    default: return false;
    }
}

QString TiposDoLeiaute::Lido(const TipoDoLeiaute& tipo, QString texto)
{
    return tipo.brancos == TipoDoLeiaute::Recolhidos ? Recolhido(texto) : texto;
}

void TiposDoLeiaute::ConferirPorInteiro(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf) const
{
    if (!alternativas_.empty()) {
        if (const auto outras = alternativas_.find(&tipo); outras != alternativas_.end()) {
            // A value of any of the element's types is of the element's; the refusal is by the first.
            for (const TipoDoLeiaute* outra : outras->second) {
                try {
                    ConferirUm(*outra, lido, uf);
                    return;
                } catch (const EVEVaDFeErro&) {
                }
            }
        }
    }
    ConferirUm(tipo, lido, uf);
}

void TiposDoLeiaute::ConferirUm(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf) const
{
    if (!lido.Presente())
        return;
    // The bytes are the text where they hold no reference and no CDATA section, as nearly every value.
    const std::string_view bytes = lido.Bytes();
    const unsigned classes = ClassesDosBytes(bytes);
    bool simples = !(classes & kReferencia);
    QByteArray resolvido;
    if (!simples)
        resolvido = lido.Texto().toUtf8();
    const bool recolhe = tipo.brancos == TipoDoLeiaute::Recolhidos;
    // A type that collapses blanks judges the value with none at its ends and each inner run as one space.
    if (recolhe && (!simples || MudaRecolhido(bytes))) {
        resolvido = Recolhido(lido.Texto()).toUtf8();
        simples = false;
    }
    const std::string_view valor = simples ? bytes : std::string_view(resolvido.constData(), size_t(resolvido.size()));
    const auto recusar = [&](const QString& porque) { lido.Recusar(Citado(lido) + ": " + porque); };
    // Only a text of any characters keeps blanks at its ends, where its type does not collapse them, and a pattern
    // that takes them: that one is judged with them, as written.
    std::optional<std::string_view> comBrancos;
    if (lido.Aparado() && !recolhe && tipo.tipo == TipoDoLeiaute::Padrao && simples)
        comBrancos = lido.ComBrancos();
    if (lido.Aparado() && !recolhe && !comBrancos &&
        !(tipo.tipo == TipoDoLeiaute::Texto && (tipo.c == 1 || tipo.c == 2)))
        recusar("o leiaute não tem espaços antes nem depois do valor.");

    switch (tipo.tipo) {
    case TipoDoLeiaute::Codigos: {
        if (!UmDosCodigos(tipo.texto, valor))
            recusar(QString("o leiaute tem aqui um destes códigos: %1.").arg(QString(tipo.texto).replace('|', ", ")));
        return;
    }
    case TipoDoLeiaute::Data:
        if (tipo.d == 1 && (valor.empty() || (*tipo.texto && valor == tipo.texto)))
            return;
        if (tipo.c == 1 ? !DataNaForma(valor, 1) : tipo.c == 2 ? !DataNaForma(valor, 2) : !DataDoSeculo(valor))
            recusar(tipo.c == 1   ? "não é uma data escrita dd/mm/aaaa."
                    : tipo.c == 2 ? "não é uma data escrita aaaammdd."
                                  : "não é uma data deste século, escrita aaaa-mm-dd e nada mais.");
        return;
    case TipoDoLeiaute::Hora:
        if (!HoraDoDia(valor))
            recusar("não é uma hora escrita hh:mm:ss.");
        return;
    case TipoDoLeiaute::MomentoUTC:
        if (valor.size() != 25 || valor[10] != 'T' || !DataDoSeculo(valor.substr(0, 10)) ||
            !HoraDoDia(valor.substr(11, 8)) || !FusoDoLeiaute(valor.substr(19)))
            recusar("não é uma data e hora escrita aaaa-mm-ddThh:mm:ss com o fuso de -11:00 a +12:00, em horas "
                    "inteiras.");
        return;
    case TipoDoLeiaute::Decimal:
        if (const QString porque = ForaDoDecimal(tipo, valor); !porque.isEmpty())
            recusar(porque);
        return;
    case TipoDoLeiaute::Digitos:
        if (!SoDigitos(valor) || int(valor.size()) < tipo.a || int(valor.size()) > tipo.b)
            recusar(tipo.a == tipo.b ? QString("o leiaute tem aqui %1 algarismos.").arg(tipo.a)
                                     : QString("o leiaute tem aqui de %1 a %2 algarismos.").arg(tipo.a).arg(tipo.b));
        return;
    case TipoDoLeiaute::Natural:
        if (!(tipo.c == 1 && valor == "0") &&
            (valor.empty() || valor.front() == '0' || !SoDigitos(valor) || int(valor.size()) > tipo.b))
            recusar(QString("o leiaute tem aqui um número de até %1 algarismos, sem sinal nem zeros à esquerda.")
                        .arg(tipo.b));
        return;
    case TipoDoLeiaute::Municipio: {
        // Abroad, a place has the one code that no municipality bears.
        if (valor == kMunicipioDoExterior && (uf == "EX" || uf.empty()))
            return;
        const municipios::Municipio* municipio =
            valor.size() == 7 && SoDigitos(valor) ? municipios::BuscarMunicipio(Numero(valor)) : nullptr;
        if (!municipio)
            recusar("não é o código de um município na tabela do IBGE.");
        const bool porCodigo = uf.size() == 2 && SoDigitos(uf);
        if (porCodigo ? valor.substr(0, 2) != uf : !uf.empty() && uf != "EX" && SiglaDoMunicipio(*municipio) != uf)
            recusar(QString("o município é de %1, e a UF do grupo é %2.")
                        .arg(municipio->UF(), QString::fromUtf8(uf.data(), qsizetype(uf.size()))));
        return;
    }
    case TipoDoLeiaute::CNPJ:
        if (!(tipo.c == 1 && valor.empty()) && !DigitosDoCNPJ(valor))
            recusar("não é um CNPJ de 14 algarismos com os seus dígitos verificadores.");
        return;
    case TipoDoLeiaute::CPF:
        if (!DigitosDoCPF(valor))
            recusar("não é um CPF de 11 algarismos com os seus dígitos verificadores.");
        return;
    case TipoDoLeiaute::NomeXs:
        if (!NomeSemDoisPontos(QString::fromUtf8(valor.data(), qsizetype(valor.size()))))
            recusar("não é um nome de XML: uma letra ou \"_\" primeiro, e letras, algarismos, \"-\", \".\" ou \"_\" "
                    "depois, sem espaços.");
        return;
    case TipoDoLeiaute::XsDecimal:
        if (const QString porque = ForaDoXsDecimal(tipo, valor); !porque.isEmpty())
            recusar(porque);
        return;
    case TipoDoLeiaute::MomentoXs:
        if (tipo.c == 1 && (valor.size() != 19 || !EhMomentoXs(valor)))
            recusar("não é uma data e hora escrita aaaa-mm-ddThh:mm:ss e nada mais.");
        else if (!EhMomentoXs(valor))
            recusar(
                "não é uma data e hora escrita aaaa-mm-ddThh:mm:ss, com o fuso de -14:00 a +14:00 ou Z, se o tiver.");
        return;
    case TipoDoLeiaute::DataXs:
        if (!EhDataXs(valor) && !(tipo.c == 1 && EhMomentoXs(valor)))
            recusar(tipo.c == 1 ? "não é uma data escrita aaaa-mm-dd, nem uma data e hora."
                                : "não é uma data escrita aaaa-mm-dd e nada mais.");
        return;
    case TipoDoLeiaute::Formas:
        if ((tipo.a > 0 && int(valor.size()) < tipo.a) || (tipo.b > 0 && int(valor.size()) > tipo.b) ||
            !DeUmaForma(tipo.texto, valor))
            recusar(QString("não tem a forma que o leiaute dá a este campo (%1).")
                        .arg(QString::fromUtf8(tipo.texto).replace('#', "algarismos ")));
        return;
    case TipoDoLeiaute::Texto:
        // A text of more bytes than four times its maximum has more letters than it, whatever they are.
        if (simples && tipo.b > 0 && valor.size() > 4 * size_t(tipo.b))
            recusar(QString("tem mais de %1 caracteres, e o leiaute tem de %2 a %3.")
                        .arg(valor.size() / 4)
                        .arg(tipo.a)
                        .arg(tipo.b));
        // Letters of ASCII, as nearly every text, are counted and judged by their bytes.
        if (simples && !(classes & kForaDoAscii)) {
            const size_t tamanho = valor.size() + BrancosContados(tipo, lido, valor.empty());
            const bool medido = int(tamanho) >= tipo.a && (tipo.b == 0 || int(tamanho) <= tipo.b);
            const bool letras = tipo.c == 1 || tipo.c == 2 || valor.empty() ||
                                (valor.front() > ' ' && valor.back() > ' ' && !(classes & kControle));
            if (medido && letras)
                return;
        }
        [[fallthrough]];
    case TipoDoLeiaute::Padrao: {
        const QString texto = comBrancos ? QString::fromUtf8(comBrancos->data(), qsizetype(comBrancos->size()))
                              : recolhe  ? Recolhido(lido.Texto())
                                         : lido.Texto();
        const qsizetype caracteres =
            Caracteres(texto) +
            (tipo.tipo == TipoDoLeiaute::Texto ? qsizetype(BrancosContados(tipo, lido, texto.isEmpty())) : 0);
        if (caracteres < tipo.a || (tipo.b > 0 && caracteres > tipo.b))
            recusar(
                tipo.b > 0
                    ? QString("tem %1 caracteres, e o leiaute tem de %2 a %3.").arg(caracteres).arg(tipo.a).arg(tipo.b)
                    : QString("tem %1 caracteres, e o leiaute tem %2 ao menos.").arg(caracteres).arg(tipo.a));
        if (tipo.tipo == TipoDoLeiaute::Texto && tipo.c == 0 && !texto.isEmpty() && !TextoDoLeiaute(texto))
            recusar("o leiaute tem aqui letras do espaço ao \"ÿ\", sem espaço no começo nem no fim.");
        if (tipo.tipo == TipoDoLeiaute::Padrao && !padroes_.at(&tipo).match(texto).hasMatch())
            recusar(QString("não tem a forma que o leiaute dá a este campo (%1).").arg(QString::fromUtf8(tipo.texto)));
        return;
    }
    }
}

namespace {
thread_local const DecimaisDoXml* decimaisVivos = nullptr;
}

DecimaisDoXml::DecimaisDoXml(std::vector<const char*> valores) : valores_(std::move(valores)), anterior_(decimaisVivos)
{
    decimaisVivos = this;
}

DecimaisDoXml::~DecimaisDoXml()
{
    decimaisVivos = anterior_;
}

bool DecimaisDoXml::OutraForma(std::string_view texto)
{
    return texto.starts_with('+') || texto.starts_with('.') || texto.starts_with("-.") || texto.ends_with('.');
}

std::optional<std::string> DecimaisDoXml::ComoDecimal(const Conteudo& lido)
{
    if (!decimaisVivos || decimaisVivos->valores_.empty() || lido.Vazio() ||
        std::ranges::find(decimaisVivos->valores_, lido.Bytes().data()) == decimaisVivos->valores_.end())
        return std::nullopt;
    std::string texto = lido.Texto().toStdString();
    if (texto.starts_with('+'))
        texto.erase(0, 1);
    const size_t inicio = texto.starts_with('-') ? 1 : 0;
    if (texto.compare(inicio, 1, ".") == 0)
        texto.insert(inicio, 1, '0');
    if (texto.ends_with('.'))
        texto.pop_back();
    return texto;
}

} // namespace velvora::dfe
