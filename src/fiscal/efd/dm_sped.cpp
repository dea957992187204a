/*
 * Keeps the generator's settings in step with the ini file, checks its access password and runs
 * the queries for the parties named in a file. One field list, Descrever, serves both directions:
 * LeIni runs it with a reader and GravaIni with a writer. SenhaConfere compares with sSenhaAcesso
 * as held in memory, so LeIni has to run before it. The query functions share no state with the
 * class and work on the connection they are given.
 */
#include "fiscal/efd/dm_sped.h"

#include "base/documentos/autorizacao.h"
#include "base/ini_de_ajustes.h"
#include "base/texto.h"
#include "fiscal/efd/movimento.h"
#include "shell/senha.h"

#include <QFileInfo>

namespace velvora::fiscal {
namespace {

constexpr char arquivoConfig[] = "config.ini";
// Earlier versions kept the password scrambled with this key, which anyone could undo. Such a text is accepted
// once, and the right password then replaces it with a hash.
constexpr quint8 embaralhamentoAntigo = 0x80;

// Each line ties a section and key to a field for reading and writing alike. A new setting needs
// one line here; renaming a key orphans the value that existing files hold under the old one.
void Descrever(const auto& ini, TDmSPED& sped)
{
    ini("SPED", "PATH", sped.sPATH);
    ini("SPED", "BUF_LINHA", sped.sBUF_LINHA);
    ini("SPED", "BUF_NOTA", sped.sBUF_NOTA);
    ini("SPED", "NOTA", sped.sNOTA);
    ini("SPED", "CODREC", sped.sCodRec);
    ini("SPED", "TRUNCADO", sped.sTruncado);
    ini("SPED", "EXIBE_EFD", sped.sExibeEFD);
    ini("SPED", "EXIBE_CONT", sped.sExibeCont);
    ini("SPED", "COD_VER", sped.sCOD_VER);
    ini("SPED", "COD_FIN", sped.sCOD_FIN);
    ini("SPED", "PERFIL", sped.sPERFIL);
    ini("SPED", "INDICADOR", sped.sINDICADOR);
    ini("SPEDPC", "COD_VERPC", sped.sCOD_VERPC);
    ini("SPEDPC", "SITESPECIAL", sped.sSitEspecial);
    ini("SPEDPC", "INDICADORPC", sped.sIndicadorPC);
    ini("SPEDPC", "TPESCRITURACAO", sped.sTpEscrituracao);
    ini("SPEDPC", "ESCRITURACAO", sped.sEscrituracao);
    ini("SPEDPC", "NATUREZA", sped.sNatureza);
    ini("REGIME_APURACAO", "INCIDENCIA", sped.sIncidencia);
    ini("REGIME_APURACAO", "APROPRIACRED", sped.sAproCred);
    ini("REGIME_APURACAO", "CONTROLEAPUR", sped.sContrApur);
    ini("REGIME_APURACAO", "ESCRITURAAPUR", sped.sEscrApur);
    ini("REGIME_APURACAO", "INDESCRI", sped.sIndEscri);
    ini("SENHA", "PASSWORD", sped.sSenhaAcesso);
}

// `documentos` goes in right after "from" and more conditions follow it, so it must end inside a
// where clause and use the aliases d and c. Since status_nfe is among the distinct columns, a
// contact with documents in two statuses comes back as two rows.
Query Contatos(Connection& db, const QString& documentos, int empresa, const Periodo& periodo)
{
    return db.Select("select distinct c.id, c.nome, c.cnpj_cpf, c.insc_rg, c.codcidade, c.endereco, c.num_end, "
                     "c.bairro_end, c.uf_end, d.status_nfe from " +
                         documentos + " and d.cancelado = 'N' and d.idempresa = :empresa",
                     ParametrosDe(empresa, periodo));
}

} // namespace

void TDmSPED::LeIni()
{
    const Ini ini = Ini::Carregar(ctx.instalacao.Caminho(arquivoConfig));
    static_cast<AjustesSPED&>(*this) = {.sPATH = QFileInfo("C:\\").isDir() ? "C:\\" : ctx.instalacao.Pasta()};
    sSenhaAcesso.clear();
    Descrever(LeitorDeAjustes{ini}, *this);
}

void TDmSPED::GravaIni()
{
    const QString caminho = ctx.instalacao.Caminho(arquivoConfig);
    Ini ini = Ini::Carregar(caminho);
    // The first save turns the default password into a stored hash. From then on SenhaConfere goes
    // by that hash, and a later change of the installation's default has no effect here.
    if (sSenhaAcesso.isEmpty() && !SenhaPadrao().isEmpty())
        sSenhaAcesso = HashDaSenha(SenhaPadrao());
    Descrever(EscritorDeAjustes{ini}, *this);
    ini.Gravar(caminho, Acesso::SomenteDono);
}

bool TDmSPED::SenhaConfere(const QString& digitada)
{
    // With neither a stored password nor a default, every attempt is refused, an empty one
    // included.
    if (sSenhaAcesso.isEmpty())
        return !SenhaPadrao().isEmpty() && digitada == SenhaPadrao();
    if (EHashDeSenha(sSenhaAcesso))
        return velvora::SenhaConfere(digitada, sSenhaAcesso);
    // The typed text is scrambled and compared with the stored one, which is never turned back
    // into a password.
    if (Embaralha(digitada, embaralhamentoAntigo) != sSenhaAcesso)
        return false;

    sSenhaAcesso = HashDaSenha(digitada);
    const QString caminho = ctx.instalacao.Caminho(arquivoConfig);
    Ini ini = Ini::Carregar(caminho);
    // The file is loaded afresh and this one key changed, so edits to other settings not yet saved
    // stay out of it.
    ini.Escrever("SENHA", "PASSWORD", sSenhaAcesso);
    ini.Gravar(caminho, Acesso::SomenteDono);
    return true;
}

QString TDmSPED::SenhaPadrao() const
{
    return ctx.instalacao.Padrao("SPED", "SENHA_ACESSO");
}

Row Dados_Empresa(Connection& db, int empresa)
{
    return db.SelectRow("select * from empresa left outer join config on empresa.id = config.id_empresa "
                        "where empresa.id = :empresa",
                        {{"empresa", empresa}});
}

Row Dados_Contador(Connection& db, int contador)
{
    return db.SelectRow("select * from contador where id = :contador", {{"contador", contador}});
}

Query Dados_Clientes(Connection& db, int empresa, const Periodo& periodo)
{
    return Contatos(db,
                    "pedido d left outer join contato c on c.id = d.idcliente where " + NoPeriodo("d.data_entrega") +
                        " and " + SqlAutorizado(u"d.status_nfe") + " and d.numero_doc is not null",
                    empresa, periodo);
}

Query Dados_Fornecedores(Connection& db, int empresa, const Periodo& periodo)
{
    // A purchase with no status counts as '100' in the test, while the row still carries the null.
    return Contatos(db,
                    "compras d left outer join contato c on c.id = d.idfornecedor where " +
                        NoPeriodo("d.data_emissao") + " and " + SqlAutorizado(u"coalesce(d.status_nfe, '100')") +
                        " and d.nota is not null",
                    empresa, periodo);
}

} // namespace velvora::fiscal
