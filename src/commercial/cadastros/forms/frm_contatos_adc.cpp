#include "commercial/cadastros/forms/frm_contatos_adc.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmContatosADC::TFrmContatosADC(TDmViduDad& dados, int idContato)
    : TFrmCadPadrao(dados.ctx.prompts, "Contatos Adcionais", dados.clientes->CdsContatosADC), dados_(dados),
      sIDContato(idContato)
{
    const ui::Colunas colunas{{"Nome do Contato", "NOME"},   {"Telefone", "TELEFONE"},        {"Ramal", "RAMAL"},
                              {"Email principal", "EMAIL1"}, {"Email Alternativo", "EMAIL2"}, {"Site", "SITE"}};
    Corpo().Aba("Contatos Cadastrados").Grade(DataWork, colunas).AoEscolher([this] { Campo("NOME").Foca(); });

    ui::Painel& cadastro = Corpo().Aba("Cadastro");
    cadastro.Campo("ID", "ID").SomenteLeitura().Campo("ID Contato", "ID_CONTATO").SomenteLeitura();
    cadastro.Campo("Nome do Contato", "NOME").Campo("Telefone", "TELEFONE").Campo("Ramal", "RAMAL");
    cadastro.Linha().Campo("Email Principal", "EMAIL1").Campo("Email Alternativo", "EMAIL2");
    cadastro.Linha().Campo("Site", "SITE");

    BotoesHorizontais();
    FocoAoIncluir("NOME");
    Tamanho(900, 380);
}

void TFrmContatosADC::FormShow()
{
    dados_.clientes->Dados_ContatoADC(sIDContato);
}

void TFrmContatosADC::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

} // namespace velvora
