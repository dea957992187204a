/*
 * Lets a company's row through only when its required fields are filled in and its CPF or CNPJ has
 * valid check digits. Otherwise it throws a Recusa whose text the user can act on.
 */
#include "fiscal/empresa/empresa_do_arquivo.h"

#include "base/documentos/teste_rapido.h"
#include "base/erro.h"
#include "data/connection.h"

#include <QStringList>

namespace velvora::fiscal {
namespace {

struct CampoExigido {
    const char* coluna;
    const char* legenda; // as "Dados da Empresa" shows it
};

// The loop below runs over this table, so one more required column takes only one more pair here.
constexpr CampoExigido camposExigidos[]{{"CNPJ_CPF", "CNPJ"}, {"UF", "UF"}, {"COD_MUNICIPIO", "Cód Municipio"}};

constexpr char ondeCorrigir[] = " em \"Dados da Empresa\" e gere o arquivo de novo.";

} // namespace

void ExigeEmpresaCompleta(const Row& empresa, const QString& arquivo)
{
    QStringList faltam;
    for (const auto& [coluna, legenda] : camposExigidos) {
        // A field of blanks alone counts as missing. The loop goes on after a miss, so one message
        // names them all.
        if (empresa[coluna].Text().trimmed().isEmpty())
            faltam << legenda;
    }
    if (!faltam.isEmpty())
        throw Recusa("O arquivo " + arquivo + " precisa de " + faltam.join(", ") +
                     " da empresa, que não estão no seu cadastro. Preencha-os" + ondeCorrigir);

    const QString documento = empresa["CNPJ_CPF"].Text().trimmed();
    // Checked only after the blanks, so `documento` is never empty in this message.
    if (!CpfOuCnpjValido(documento))
        throw Recusa("O arquivo " + arquivo + " não pode levar o CNPJ/CPF \"" + documento +
                     "\" da empresa, cujos dígitos verificadores não conferem. Corrija-o" + ondeCorrigir);
}

Row EmpresaDoArquivo(Connection& db, int empresa, const QString& arquivo)
{
    Row linha = db.SelectRow("select * from empresa where id = :id", {{"id", empresa}});
    ExigeEmpresaCompleta(linha, arquivo);
    return linha;
}

} // namespace velvora::fiscal
