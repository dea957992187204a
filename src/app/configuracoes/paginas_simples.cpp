/*
 * Lays out two tabs of settings, one for bank slips and one for an external report program, purely
 * by declaring controls. Each control pairs a label with the name of the column it edits, so
 * neither method reads or writes a value itself. A tab is opened first, then its groups, then the
 * controls within them.
 */
#include "app/configuracoes/paginas_simples.h"

namespace velvora {

void PaginaDoBoleto::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("Boleto");
    ui::Painel& pastas = pagina.Grupo("Arquivos");
    pastas.Pasta("Caminho para arquivo de remessa", "PATH_REMESSA");
    pastas.Pasta("Caminho para arquivo de retorno", "PATH_RETORNO");
    // TFrmMenu::CarregarConfiguracao reads PATH_GERARPDF by this same name to set the folder for
    // PDFs, so the two must change together.
    pastas.Linha().Pasta("Caminho do logotipo", "PATH_LOGOTIPO").Pasta("Caminho gravar arquivos PDF", "PATH_GERARPDF");

    ui::Painel& titulo = pagina.Grupo("Títulos");
    titulo.Campo("Dias para protesto", "DIAS_PROTESTO").Dica("Os dias após o vencimento; zero, sem protesto");
    titulo.Campo("Espécie", "ESPECIE").Dica("A espécie do documento, como \"DM\" (duplicata mercantil)");
    titulo.Campo("Moeda", "MOEDA");
    titulo.Lista("Aceite", "ACEITE", ui::PorTexto({"SIM", "NAO"}));
    titulo.Campo("Carteira", "CARTEIRA")
        .Dica("A carteira de cobrança que o banco deu ao cedente, como \"17\" no Banco do Brasil ou \"109\" no Itaú");
    titulo.Campo("Cont. Remessa", "CONT_REMESSA").Dica("O número da última remessa gerada; a próxima leva o seguinte");
    titulo.Campo("Local de pagamento", "LOCAL_PAGTO").Dica("Vazio, vale o texto do banco");
    titulo.Linha().Campo("Mensagem para sair no boleto", "MENSAGEM");
    // INSTRUCAO_2 has an empty label and a row of its own, so that both fields stand under the one
    // caption.
    titulo.Linha()
        .Campo("Instruções", "INSTRUCAO_1")
        .Dica("Os códigos de instrução do banco")
        .Linha()
        .Campo({}, "INSTRUCAO_2");
}

void PaginaDoGeradorDeRelatorios::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("Gerador Relatorios");
    ui::Painel& programa = pagina.Grupo("Programa");
    programa.Arquivo("Path executável quillet", "ZQPATH_QUILLET").Linha().Pasta("Path relatórios", "ZQPATH_REL");

    ui::Painel& banco = pagina.Grupo("Banco de dados");
    banco.Arquivo("Path banco de dados", "ZQPATH_DB");
    banco.Linha().Campo("IP do Servidor", "ZQIP_SRV").Campo("Porta", "ZQPORTA").Campo("Versão Firebird", "ZQVERSAO_FB");
    banco.Campo("Usuário", "ZQUSUARIO").Senha("Senha", "ZQPASSWORD");
}

} // namespace velvora
