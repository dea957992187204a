// Writes a fiscal document's XML, in UTF-8, checking each field on the way. Bad content never throws: it adds an
// alert, and the document is written all the same.
#pragma once

#include "dfe/fuso_horario.h"
#include "dfe/xml/leiaute_txt.h"
#include "dfe/xml/texto_xml.h"
#include "dfe/xml/valor.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace velvora::dfe {

namespace alerta {
inline constexpr const char* kVazio = "Nenhum valor informado";
inline constexpr const char* kInvalido = "Conteúdo inválido";
inline constexpr const char* kMenor = "Tamanho menor que o mínimo permitido";
inline constexpr const char* kMaior = "Tamanho maior que o máximo permitido";
inline constexpr const char* kCasasDemais = "Numero máximo de casas decimais permitidas ";
inline constexpr const char* kOcorrenciasDemais = "Número de ocorrências maior que o máximo permitido - Máximo ";
inline constexpr const char* kFormatoPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
} // namespace alerta

enum Ocorrencia {
    Opcional,    ///< Left out when empty or zero.
    Obrigatorio, ///< Always written; as an empty element, with an alert, when there is no value.
};

constexpr Ocorrencia ObrigatorioSe(bool condicao)
{
    return condicao ? Obrigatorio : Opcional;
}

/// Whether a value goes through FiltrarTextoXML or is markup already.
enum class Filtragem { Filtrar, Literal };

enum class Zeros { Preencher, NaoPreencher };

struct TGeradorOpcoes {
    QString FormatoAlerta = alerta::kFormatoPadrao;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool SuprimirDecimais = false; ///< A whole number in a decimal field is written without decimals.
    bool TagVaziaNoFormatoResumido = true;
    bool SomenteValidar = false; ///< Fields are checked and not written.
    char DecimalChar = '.';
    TTimeZoneConf TimeZoneConf;
};

/// Any text that converts to QByteArrayView but a character array.
template <class T>
concept TextoNaoLiteral = !std::is_array_v<T> && std::convertible_to<const T&, QByteArrayView>;

/// A text of a layout's description, a literal nearly always, whose length the build works out rather than every
/// reading measuring it again; any other text converts as to QByteArrayView.
struct TextoFixo : QByteArrayView {
    constexpr TextoFixo() = default;
    // Measured as a C string, which the compiler does for a literal, where QByteArrayView's own measure of an
    // array is a call in every reading; an array that does not end in NUL is taken whole, never read past its end.
    template <size_t N>
    constexpr TextoFixo(const char (&literal)[N])
        : QByteArrayView(literal,
                         literal[N - 1] == '\0' ? qsizetype(std::char_traits<char>::length(literal)) : qsizetype(N))
    {
    }
    template <TextoNaoLiteral T>
    constexpr TextoFixo(const T& texto) : QByteArrayView(texto)
    {
    }
};

/// An element's name, for alerts. The texts are UTF-8 and usually literals.
struct Rotulo {
    QByteArrayView ID, Tag, Descricao;
};

class TGerador {
public:
    explicit TGerador(TGeradorOpcoes opcoes = {}) : Opcoes(std::move(opcoes)) {}

    /// Opens a group, or closes it when the text starts with "/". Attributes after the name are written as they stand.
    void wGrupo(QByteArrayView texto, QByteArrayView id = {}, bool identar = true);

    /// Adds an attribute, escaped, to the group just opened.
    void wAtributo(QByteArrayView nome, const Valor& valor);
    /// The same for a UTF-8 text whose outer blanks count.
    void wAtributoSemAparar(QByteArrayView nome, QByteArray texto);

    /// Sizes count characters, without the decimal separator.
    void wCampo(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao = {},
                Filtragem filtragem = Filtragem::Filtrar, QByteArrayView atributo = {});

    /// CPF for 1 to 11 digits, else CNPJ, with their check digits tested.
    void wCampoCNPJCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, const QString& numero,
                       Ocorrencia ocorrencia = Obrigatorio, Zeros zeros = Zeros::Preencher);

    /// An empty CNPJ element for a party abroad.
    void wCampoCNPJ(QByteArrayView id, const QString& numero, int cPais, Ocorrencia ocorrencia = Obrigatorio);

    /// wGrupo and wCampo with Prefixo before the name.
    void wGrupoNFSe(QByteArrayView texto, QByteArrayView id = {}, bool identar = true);
    void wCampoNFSe(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                    Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao = {},
                    Filtragem filtragem = Filtragem::Filtrar, QByteArrayView atributo = {});

    void wTexto(QByteArrayView texto) { ArquivoFormatoXML.append(texto); }

    /// A blank message adds nothing.
    void wAlerta(const Rotulo& rotulo, const QString& mensagem);

    /// The TXT form, which wGrupo and wCampo keep up by themselves: start a group's records, fill a place, finish.
    void gtNivel(QByteArrayView id);
    void gtCampo(QByteArrayView tag, QByteArrayView valor);
    void gtAjustarRegistros(const QString& idDoDocumento);

    TGeradorOpcoes Opcoes;
    QByteArray ArquivoFormatoXML;
    QStringList ListaDeAlertas;
    QByteArray Prefixo;

    /// Beginnings of group texts, between "|": those left out of the path in alerts, and those set one level out.
    QByteArray IgnorarTagNivel;
    QByteArray IgnorarTagIdentacao;

    LeiauteTxt LayoutArquivoTXT; ///< Empty for no TXT form. It serves one document.
    QString ArquivoFormatoTXT;
    std::string IDNivel; ///< The group whose TXT records receive the next fields.

private:
    void Formatar(TdfeTipoCampo tipo, int minimo, Ocorrencia ocorrencia, const Valor& valor);
    QString ProblemaDeTamanho(qsizetype tamanho, int minimo, int maximo, Ocorrencia ocorrencia) const;
    /// `tal`: the text goes out as it stands, without FiltrarTextoXML; else filtered, never below `minimo`.
    void EscreverElemento(QByteArrayView tag, QByteArrayView atributo, bool tal, int minimo = 0);
    void EscreverTextoFiltrado(int minimo);
    void AnotarNoCaminho(QByteArrayView texto);
    void RegistrarAtributos(QByteArrayView texto);
    QString CaminhoAberto() const;
    void IniciarLinha(int nivel);
    void TerminarLinha();

    QByteArray texto_; ///< The field being written, formatted but not yet filtered.
    std::vector<std::string> gruposAbertos_;
    int nivel_ = 0;
};

} // namespace velvora::dfe
