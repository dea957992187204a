#include "dfe/xml/tipo_do_leiaute.h"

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

bool DataDoSeculo(std::string_view texto)
{
    if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-' || !texto.starts_with("20"))
        return false;
    const std::string_view ano = texto.substr(0, 4), mes = texto.substr(5, 2), dia = texto.substr(8, 2);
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

/// Why the decimal is not of its type; empty when it is.
QString ForaDoDecimal(const TipoDoLeiaute& tipo, std::string_view texto)
{
    const size_t ponto = texto.find('.');
    const std::string_view inteiros = texto.substr(0, ponto);
    const std::string_view casas = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
    if (texto.starts_with('-') || texto.starts_with('+'))
        return "o leiaute não tem sinal neste valor.";
    if (inteiros.empty() || !SoDigitos(inteiros) || !SoDigitos(casas) ||
        (ponto != std::string_view::npos && casas.empty()))
        return "não é um número escrito com algarismos e, nos decimais, um ponto.";
    if (inteiros.size() > 1 && inteiros.front() == '0')
        return "o leiaute não tem zeros à esquerda neste valor.";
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

/// XML's decimal: a sign at most, digits with a point among or around them.
bool FormaDeXsDecimal(std::string_view texto, bool semSinal)
{
    if (texto.starts_with('+') || texto.starts_with('-')) {
        if (semSinal && texto.front() == '-' && texto.find_first_not_of("0.", 1) != std::string_view::npos)
            return false;
        texto.remove_prefix(1);
    }
    const size_t ponto = texto.find('.');
    const std::string_view antes = texto.substr(0, ponto);
    const std::string_view depois = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
    return (!antes.empty() || !depois.empty()) && SoDigitos(antes) && SoDigitos(depois);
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

TiposDoLeiaute::TiposDoLeiaute(std::span<const TipoDoLeiaute> linhas)
{
    linhas_.reserve(linhas.size());
    for (const TipoDoLeiaute& linha : linhas) {
        linhas_.emplace(Chave{linha.pai, linha.elemento}, &linha);
        grupos_[linha.pai].tipos.push_back({FilhosDosGrupos::Chave(linha.elemento), linha.elemento, &linha});
        if (linha.tipo == TipoDoLeiaute::Padrao)
            padroes_.emplace(&linha, QRegularExpression(QString("\\A(?:%1)\\z").arg(QString::fromUtf8(linha.texto))));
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
}

TiposDoLeiaute::~TiposDoLeiaute() = default;

const TipoDoLeiaute* TiposDoLeiaute::Do(std::string_view pai, std::string_view elemento) const
{
    const auto achado = linhas_.find(Chave{pai, elemento});
    return achado == linhas_.end() ? nullptr : achado->second;
}

const TiposDoLeiaute::Grupo* TiposDoLeiaute::DoGrupo(std::string_view pai) const
{
    const auto achado = grupos_.find(pai);
    return achado == grupos_.end() ? nullptr : &achado->second;
}

const TipoDoLeiaute* TiposDoLeiaute::Em(const Grupo& grupo, uint32_t chave, std::string_view elemento)
{
    // A type stands at its key's place or at the first empty one after it; an empty place ends the search.
    const size_t mascara = grupo.tipos.size() - 1;
    for (size_t lugar = grupo.Lugar(chave);; lugar = (lugar + 1) & mascara) {
        const Grupo::Tipo& tipo = grupo.tipos[lugar];
        if (!tipo.tipo)
            return nullptr;
        if (tipo.chave == chave && elemento == tipo.elemento)
            return tipo.tipo;
    }
}

void TiposDoLeiaute::Conferir(const TipoDoLeiaute& tipo, const Conteudo& lido, std::string_view uf) const
{
    if (!lido.Presente())
        return;
    // The bytes are the text where they hold no reference and no CDATA section, as nearly every value.
    const std::string_view bytes = lido.Bytes();
    const unsigned classes = ClassesDosBytes(bytes);
    const bool simples = !(classes & kReferencia);
    QByteArray resolvido;
    if (!simples)
        resolvido = lido.Texto().toUtf8();
    const std::string_view valor = simples ? bytes : std::string_view(resolvido.constData(), size_t(resolvido.size()));
    const auto recusar = [&](const QString& porque) { lido.Recusar(Citado(lido.Texto()) + ": " + porque); };
    // Only a text of any characters keeps blanks at its ends.
    if (lido.Aparado() && !(tipo.tipo == TipoDoLeiaute::Texto && tipo.c == 1))
        recusar("o leiaute não tem espaços antes nem depois do valor.");

    switch (tipo.tipo) {
    case TipoDoLeiaute::Codigos: {
        if (!UmDosCodigos(tipo.texto, valor))
            recusar(QString("o leiaute tem aqui um destes códigos: %1.").arg(QString(tipo.texto).replace('|', ", ")));
        return;
    }
    case TipoDoLeiaute::Data:
        if (!DataDoSeculo(valor))
            recusar("não é uma data deste século, escrita aaaa-mm-dd e nada mais.");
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
        const QString doGrupo = QString::fromUtf8(uf.data(), qsizetype(uf.size()));
        const bool porCodigo = uf.size() == 2 && SoDigitos(uf);
        if (porCodigo ? valor.substr(0, 2) != uf : !uf.empty() && uf != "EX" && municipio->UF() != doGrupo)
            recusar(QString("o município é de %1, e a UF do grupo é %2.").arg(municipio->UF(), doGrupo));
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
    case TipoDoLeiaute::XsDecimal:
        if (!FormaDeXsDecimal(valor, tipo.d == 1))
            recusar(tipo.d == 1 ? "não é um número decimal de 0 para cima." : "não é um número decimal.");
        return;
    case TipoDoLeiaute::Formas:
        if ((tipo.a > 0 && int(valor.size()) < tipo.a) || (tipo.b > 0 && int(valor.size()) > tipo.b) ||
            !DeUmaForma(tipo.texto, valor))
            recusar(QString("não tem a forma que o leiaute dá a este campo (%1).")
                        .arg(QString::fromUtf8(tipo.texto).replace('#', "algarismos ")));
        return;
    case TipoDoLeiaute::Texto:
        // Letters of ASCII, as nearly every text, are counted and judged by their bytes.
        if (simples && !(classes & kForaDoAscii)) {
            const bool medido = int(valor.size()) >= tipo.a && (tipo.b == 0 || int(valor.size()) <= tipo.b);
            const bool letras =
                tipo.c == 1 || valor.empty() || (valor.front() > ' ' && valor.back() > ' ' && !(classes & kControle));
            if (medido && letras)
                return;
        }
        [[fallthrough]];
    case TipoDoLeiaute::Padrao: {
        const QString texto = lido.Texto();
        const qsizetype caracteres = Caracteres(texto);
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

} // namespace velvora::dfe
