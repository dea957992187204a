// Block 0: the company, its accountant, and the participants, units and items of the period.
#include "fiscal/efd/icms_ipi/sped_efd.h"

namespace velvora::fiscal::icms_ipi {

// Identificacao runs first because registers are written in the order they are created, and 0000
// has to open the file. The stock is taken only when block H is wanted. PercorreDocumentos is
// called from here only when block C is not being written.
void TSPED_EFD::DadosBloco_0()
{
    Identificacao();
    DeclaraNotasDeConsumidor();
    if (escrituracao_.opcoes.Inclui('H'))
        LevantaInventario();
    if (!escreveBlocoC_)
        PercorreDocumentos();
}

void TSPED_EFD::Identificacao()
{
    const auto texto = [this](const char* coluna) { return escrituracao_.empresa[coluna].Text().trimmed(); };

    auto& abertura = efd_.Bloco_0.New<TRegistro0000>();
    const int versao = escrituracao_.ajustes.sCOD_VER;
    // The setting versaoDoPeriodo follows the period: the version in force on its first day is
    // used. Any other value is a fixed choice and ignores the period.
    abertura.COD_VER =
        versao == versaoDoPeriodo ? VersaoEmVigor(periodo_.inicio) : DaLista(versao, TVEVaCodVer::vlVersao110);
    abertura.COD_FIN = DaLista(escrituracao_.ajustes.sCOD_FIN, TVEVaCodFin::raSubstituto);
    abertura.NOME = texto("RAZAO_SOCIAL");
    abertura.CNPJ = SomenteNumeros(texto("CNPJ_CPF"));
    abertura.UF = texto("UF");
    abertura.IE = SomenteNumeros(texto("INSCRICAO_RG"));
    abertura.COD_MUN = escrituracao_.empresa["COD_MUNICIPIO"].Int();
    abertura.IM = texto("INSC_MUNIC");
    abertura.SUFRAMA = texto("COD_SUFRAMA");
    abertura.IND_PERFIL = perfil_;
    abertura.IND_ATIV = DaLista(escrituracao_.ajustes.sINDICADOR, TVEVaIndAtiv::atOutros);

    // Block 0 has data in every file, since 0005 and 0100 are created right below without a
    // condition.
    efd_.Bloco_0.New<TRegistro0001>().IND_MOV = TVEVaIndMov::imComDados;

    auto& complemento = efd_.Bloco_0.New<TRegistro0005>();
    complemento.FANTASIA = texto("FANTASIA");
    // Only the digits go to the file, so a CEP kept as "01234-567" is written as "01234567".
    complemento.CEP = SomenteNumeros(texto("CEP"));
    complemento.ENDERECO = texto("ENDERECO");
    complemento.NUM = texto("NUMERO");
    complemento.COMPL = texto("COMPLEMENTO");
    complemento.BAIRRO = texto("BAIRRO");
    complemento.FONE = SomenteNumeros(texto("TELEFONE"));
    complemento.FAX = SomenteNumeros(texto("TELEFAX"));
    complemento.EMAIL = texto("EMAIL");

    PreencheContador(efd_.Bloco_0.New<TRegistro0100>(), escrituracao_.contador);
}

const QString& TSPED_EFD::CodigoDoParticipante(const Documento& documento, std::optional<Ordem> ordem)
{
    // A customer's address is cut to the register's width; a supplier's goes whole, as its own note gave it.
    constexpr int tamanhoDoEndereco = 60;
    // The address's own length as the limit means no cut: 75 characters stay 75 on an incoming
    // document and become 60 on any other.
    return cadastros_.DeclaraParticipante(
        documento.participante, documento.Entrada() ? documento.participante.endereco.size() : tamanhoDoEndereco,
        ordem);
}

void TSPED_EFD::DeclaraNotasDeConsumidor()
{
    qint64 posicao = 0;
    // The position counts items, not notes: two notes of two items each take 0 to 3, in the order
    // that ItensDe gives.
    for (const Item* item : ItensDe(notasDeConsumidor_))
        cadastros_.DeclaraItem(*item, Ordem{.fonte = ItensDasNotasDeConsumidor, .documento = posicao++});
}

} // namespace velvora::fiscal::icms_ipi
