/*
 * Reads the look-up addresses and the connection timeout from the configuration once, at
 * construction; a later change to the file needs a new ServicosWeb to be seen.
 */
#include "commercial/cadastros/consultas/servicos_web.h"

#include "base/ini.h"
#include "shell/instalacao.h"

namespace velvora {

namespace {

constexpr char secao[] = "CONSULTAS";
constexpr qint64 esperaPadraoMs = 10'000;

} // namespace

ServicosWeb::ServicosWeb(const Instalacao& instalacao)
{
    const Ini ini = Ini::Carregar(instalacao.Caminho("config.ini"));
    urlCep = ini.Ler(secao, "URL_CEP");
    wsdlCep = ini.Ler(secao, "WSDL_CEP");
    urlLogradouro = ini.Ler(secao, "URL_LOGRADOURO");
    urlNcm = ini.Ler(secao, "URL_NCM");
    urlIbpt = ini.Ler(secao, "URL_IBPT");
    urlTabelaIbpt = ini.Ler(secao, "URL_TABELA_IBPT");
    // TIMEOUT is in milliseconds, and without it the wait is 10 seconds.
    conexao.TimeOut = std::chrono::milliseconds(ini.LerInteiro(secao, "TIMEOUT", esperaPadraoMs));
}

} // namespace velvora
