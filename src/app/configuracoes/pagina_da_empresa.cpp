// The configuration window's page "Dados da Empresa".
#include "app/configuracoes/frm_configuracoes.h"

#include "base/documentos/teste_rapido.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/forms/frm_municipio.h"
#include "commercial/dm_vidu_dad.h"

namespace velvora {
namespace {

struct PerfilPaf {
    const char* letra;
    const char* estados;
};

// The requirement profiles of the PAF-ECF rules. MT and SE have none.
constexpr PerfilPaf perfisPaf[]{
    {"V", "MS SC"},
    {"W", "AM DF GO MA PE RJ RR TO"},
    {"Y", "ES PB"},
    {"Z", "BA"},
    {"N", "AC AL AP CE MG PA PR PI RN RS RO SP"},
};

ui::Opcoes RegimesTributarios()
{
    return ui::PorIndice({"0 - Simples Nacional", "1 - Simples c/ Excesso", "2 - Regime Normal"});
}

ui::Opcoes RegimesDoIssqn()
{
    return ui::PorIndice({"0 - Microempresa Municip. ", "1 - Estimativa, ", "2 - Sociedade Profissionais",
                          "3 - Cooperativa, ", "4 - MEI, ", "5 - MEEPP, ", "6 - Nenhum"});
}

ui::Opcoes TiposDeAssinante()
{
    return ui::PorIndice({"Diretor", "Conselheiro de administração", "Administrador", "Administrador de grupo",
                          "Administrador de sociedade filiada", "Administrador judicial - pessoa física",
                          "Administrador judicial - pessoa jurídica/prof. resp.", "Administrador judicial/gestor",
                          "Gestor judicial", "Procurador", "Inventariante", "Liquidante", "Interventor", "Empresário",
                          "Contador", "Outros"});
}

} // namespace

void TFrmConfiguracoes::DescreveEmpresa(ui::Painel& pagina)
{
    ui::Painel& nome = pagina.Grupo("Identificação");
    nome.Campo("Código", "ID")
        .SomenteLeitura()
        .Campo("Razão Social", "RAZAO_SOCIAL")
        .Campo("Nome Fantasia", "FANTASIA");
    nome.Linha().Campo("Documento (CNPJ/CPF)", "CNPJ_CPF").Campo("Inscrição/RG", "INSCRICAO_RG");
    nome.Campo("Insc. Municipal", "INSC_MUNIC").Campo("NIRE", "NIRE").Campo("Cod. Suframa", "COD_SUFRAMA");

    ui::Painel& sede = pagina.Grupo("Sede");
    sede.Campo("Endereço", "ENDERECO").Campo("Número", "NUMERO").Campo("Complemento", "COMPLEMENTO");
    sede.Campo("Bairro", "BAIRRO");
    sede.Linha().Campo("Cidade", "CIDADE").Lista("UF", "UF", ui::OpcoesDeUf());
    sede.AoMudar([this] { DefinePerfilPAF(); }).AoSair([this] { DefinePerfilPAF(); });
    sede.Campo("CEP", "CEP").Campo("Cód Municipio", "COD_MUNICIPIO").AoSair([this] { ConfereCidade(); });
    sede.Campo("Telefone", "TELEFONE").Campo("Telefax", "TELEFAX");
    sede.Linha().Campo("Contato", "CONTATO").Campo("Email", "EMAIL").Campo("Site", "SITE");

    ui::Painel& fisco = pagina.Grupo("Dados fiscais");
    fisco.Lista("CRT ", "CRT", RegimesTributarios()).Lista("CRT ISSQN", "CRT_ISSQN", RegimesDoIssqn());
    fisco.Marca("Ind.Rat.ISSQN", "RATEIO_ISSQN").Campo("Perfil", "PERFIL_PAFECF").SomenteLeitura();
    fisco.Lista("Contador", "IDCONTADOR", dados_.cadastros->CdsContador, "ID", {"CONTABILIDADE"});
    fisco.Linha().Campo("CNAE", "CNAE").AoSair([this] { BuscaAtividade(); });
    fisco.Dados(dados_.cadastros->CdsCNAE).Campo("Atividade", "DENOMINACAO").SomenteLeitura();
}

void TFrmConfiguracoes::DescreveResponsavel(ui::Painel& pagina)
{
    pagina.Campo("Nome do Responsável", "NOME_RESP").Campo("CPF do responsável", "CPF_RESP");
    pagina.Linha().Campo("Endereço do responsável", "END_RESP").Campo("Número", "NUM_RESP");
    pagina.Campo("Complemento", "COMPL_RESP").Campo("Bairro", "BAIRRO_RESP").Campo("CEP", "CEP_RESP");
    pagina.Linha().Campo("Telefone do responsável", "FONE_RESP").Campo("Fax do responsável", "FAX_RESP");
    pagina.Campo("Email do responsável", "EMAIL_RESP");
    pagina.Linha().Radio(" Tipo de assinante ", "COD_ASSIN", TiposDeAssinante(), 2).Estica();
}

void TFrmConfiguracoes::DefinePerfilPAF()
{
    if (!DataWork.IsEditing())
        return;
    for (const auto& [letra, estados] : perfisPaf)
        if (QString(estados).split(' ').contains(DataWork["UF"].Text()))
            DataWork.Set("PERFIL_PAFECF", letra);
}

void TFrmConfiguracoes::BuscaAtividade()
{
    dados_.cadastros->Dados_CNAE(DataWork["CNAE"].Text());
}

// The fiscal files carry the company's CNPJ or CPF, which the authority refuses with wrong check digits. It may still
// be left empty, until the first fiscal file asks for it.
void TFrmConfiguracoes::ConfereDocumento()
{
    if (!DataWork.IsEditing() || DataWork["CNPJ_CPF"].IsBlank() || CpfOuCnpjValido(DataWork["CNPJ_CPF"].Text()))
        return;
    Campo("CNPJ_CPF").Foca();
    throw Recusa("O Documento informado é inválido. Verifique!!!");
}

void TFrmConfiguracoes::ConfereCidade()
{
    if (DataWork.IsEditing())
        ConfereCodigoDaCidade(dados_, Campo("COD_MUNICIPIO"), Campo("UF"), Campo("CIDADE"));
}

} // namespace velvora
