#include "app/configuracoes/paginas_simples.h"

namespace velvora {

void PaginaDoBoleto::Descreve(ui::Painel& paginas)
{
    ui::Painel& pagina = paginas.Aba("Boleto");
    ui::Painel& pastas = pagina.Grupo("Arquivos");
    pastas.Pasta("Caminho para arquivo de remessa", "PATH_REMESSA");
    pastas.Pasta("Caminho para arquivo de retorno", "PATH_RETORNO");
    pastas.Linha().Pasta("Caminho do logotipo", "PATH_LOGOTIPO").Pasta("Caminho gravar arquivos PDF", "PATH_GERARPDF");

    ui::Painel& titulo = pagina.Grupo("Títulos");
    titulo.Campo("Dias para protesto", "DIAS_PROTESTO").Campo("Espécie", "ESPECIE").Campo("Moeda", "MOEDA");
    titulo.Lista("Aceite", "ACEITE", ui::PorTexto({"SIM", "NAO"})).Campo("Carteira", "CARTEIRA");
    titulo.Campo("Cont. Remessa", "CONT_REMESSA").Campo("Local de pagamento", "LOCAL_PAGTO");
    titulo.Linha().Campo("Mensagem para sair no boleto", "MENSAGEM");
    titulo.Linha().Campo("Instruções", "INSTRUCAO_1").Linha().Campo({}, "INSTRUCAO_2");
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
