/*
 * Keeps a list of questions, each holding its options, the position of the chosen one and a
 * function that writes that position into the register. The constructor starts from the usual
 * answers and lets the saved ones replace them; Grava saves them; Preenche runs each question's
 * function on register 0030. Answers travel in memory as positions and in the file as option text,
 * so the order of a list and the function beside it must change together.
 */
#include "fiscal/sef2/perfil.h"

#include "base/ini.h"
#include "sped/sef2/bloco_0.h"

namespace velvora::fiscal {
namespace {

using namespace sped::sef2;
using R = TRegistroSEF0030;

// The constructor and Grava must use the same section, or saved answers would no longer be found.
constexpr const char* kSecao = "eDOC";

/// For a list whose options follow the enumeration; the blank one after `ultimo` leaves the field alone.
template <auto campo, auto ultimo>
void PelaPosicao(R& registro, int escolhida)
{
    // The position decides, not the printed code: "9- Não obrigado" of the ICMS list is its fourth
    // option, so position 3 is what gets converted to the enumeration.
    if (escolhida <= ultimo)
        registro.*campo = decltype(ultimo)(escolhida);
}

void EscrituracaoDoISS(R& registro, int escolhida)
{
    // The ISS list has no intermediate regime, so its positions drift from the enumeration and
    // need this table: position 1 is "2- Sim, com regime integral" and gives impSimRegimeIntegral.
    // A position past the table leaves PRF_ISS as it was.
    constexpr std::array regimes{impSimRegimeSimplificado, impSimRegimeIntegral, impNaoObrigado};
    if (escolhida < std::ssize(regimes))
        registro.PRF_ISS = regimes[escolhida];
}

// Position 0 writes exSim and whatever else writes exNao, the blank option included, so unlike
// PelaPosicao this one does set the field. The usual answer is stored as a position, so the
// enumerators' numbers must match the order of the options.
template <auto campo>
IndicadorDoPerfil SimOuNao(const char* chave, TIndicadorExigeDiversas usual = exNao)
{
    // The field is a template argument, so the lambda captures nothing and can convert to the
    // plain function pointer that aplica is.
    return {chave, {"0- Sim", "1- Não", ""}, usual, [](R& registro, int escolhida) {
                registro.*campo = escolhida == 0 ? exSim : exNao;
            }};
}

// The caption is also the key in the file, so rewording a caption drops its saved answer, while
// rewording an option after its code does not. The ISS question gives its usual answer as the bare
// 2 because that counts in its own shortened list.
std::vector<IndicadorDoPerfil> Indicadores()
{
    const QString simplificado = "0- Sim, com regime simplificado de escrituração do imposto";
    const QString naoObrigado = "9- Não obrigado a escriturar";
    return {
        {"Indicador de entrada de dados",
         {"0- Digitação de dados", "1- Importação de arquivo texto", "2- Validação de arquivo texto", ""},
         entDigitacao,
         PelaPosicao<&R::IND_ED, entValidacao>},
        {"Indicador do documento contido no arquivo:",
         {"0- Documento original emitido em arquivo", "1- Transcrição de documentos de emissão própria",
          "2- Transcrição de documentos emitidos por terceiros", "3- Transcrição de documentos digitalizados",
          "4- Transcrição de documentos emitidos em equipamento especializado", "5- Livros de resultados e obrigações",
          "6- Livros e mapas de controle", "7- Guias de informações econômico-fiscais", "8- Livros da contabilidade",
          "9- Extratos de documentos", ""},
         arqLivrosResultadosObrigacoes,
         PelaPosicao<&R::IND_ARQ, arqExtratoDocumentos>},
        {"Indicador de exigibilidade da escrituração do ISS:",
         {simplificado, "2- Sim, com regime integral de escrituração e apuração do imposto", naoObrigado, ""},
         2,
         EscrituracaoDoISS},
        {"Indicador de exigibilidade da escrituração do ICMS:",
         {simplificado, "1- Sim, com regime intermediário de escrituração e apuração normal do imposto",
          "2- Sim, com regime integral de escrituração e apuração normal do imposto", naoObrigado},
         impSimRegimeIntegral,
         PelaPosicao<&R::PRF_ICMS, impNaoObrigado>},
        SimOuNao<&R::PRF_RIDF>("Indicador de exigibilidade do Registro de Impressão de Documentos Fiscais:"),
        SimOuNao<&R::PRF_RUDF>("Indicador de exigibilidade do Registro de Utilização de Documentos Fiscais:"),
        SimOuNao<&R::PRF_LMC>("Indicador de exigibilidade do Livro de Movimentação de Combustíveis:"),
        SimOuNao<&R::PRF_RV>("Indicador de exigibilidade do Registro de Veículos:"),
        SimOuNao<&R::PRF_RI>("Indicador de exigibilidade anual do Registro de Inventário:"),
        {"Indicador de apresentação da escrituração contábil:",
         {"0- Completa registrada em arquivo digital", "1- Completa registrada em papel",
          "2- Simplificada registrada em arquivo digital", "3- Simplificada registrada em papel",
          "4- Livro Caixa registrado em arquivo digital",
          "5- Livro Caixa registrado papel, microfilme, fichas avulsas, ou fichas/folhas contínuas", naoObrigado, ""},
         esNaoObrigado,
         PelaPosicao<&R::IND_EC, esNaoObrigado>},
        SimOuNao<&R::IND_ISS>("Indicador de operações sujeitas ao ISS:"),
        SimOuNao<&R::IND_RT>(
            "Indicador de operações sujeitas à retenção tributária do ISS, na condição de contribuinte-substituído:"),
        SimOuNao<&R::IND_ICMS>("Indicador de operações sujeitas ao ICMS:", exSim),
        SimOuNao<&R::IND_ST>(
            "Indicador de operações sujeitas à substituição tributária do ICMS, na condição de contribuinte-substituto:"),
        SimOuNao<&R::IND_AT>("Indicador de operações sujeitas à antecipação tributária do ICMS, nas entradas:"),
        SimOuNao<&R::IND_IPI>("Indicador de operações sujeitas ao IPI:"),
        SimOuNao<&R::IND_RI>("Indicador de apresentação avulsa do Registro de Inventário:"),
    };
}

} // namespace

PerfilSEF2::PerfilSEF2(const QString& arquivo) : indicadores(Indicadores())
{
    const Ini ini = Ini::Carregar(arquivo);
    for (IndicadorDoPerfil& indicador : indicadores) {
        // An option is known by the code before its hyphen, so that rewording it loses no answer.
        const std::optional<QString> gravada = ini.Procurar(kSecao, indicador.chave);
        // A saved "9- ..." finds the option starting with 9 wherever it now stands in the list.
        // This needs codes of one character, distinct within a list; when none matches, the usual
        // answer stays.
        for (int i = 0; gravada && i < indicador.opcoes.size(); ++i)
            if (indicador.opcoes[i].left(1) == gravada->left(1))
                indicador.escolhida = i;
    }
}

// The file is loaded before the answers are set, so the save starts from what it already holds. A
// position outside the options is written as an empty text, since value() does not fail on a bad
// index.
void PerfilSEF2::Grava(const QString& arquivo) const
{
    Ini ini = Ini::Carregar(arquivo);
    for (const IndicadorDoPerfil& indicador : indicadores)
        ini.Escrever(kSecao, indicador.chave, indicador.opcoes.value(indicador.escolhida));
    ini.Gravar(arquivo);
}

// A question answered with a position its function ignores keeps what the register already had, so
// the caller's initial values count.
void PerfilSEF2::Preenche(TRegistroSEF0030& registro) const
{
    for (const IndicadorDoPerfil& indicador : indicadores)
        indicador.aplica(registro, indicador.escolhida);
}

} // namespace velvora::fiscal
