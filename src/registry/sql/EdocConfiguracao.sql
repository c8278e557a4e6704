select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, p.edoc_ca_arquivo,
       p.edoc_consultas_simultaneas
from norda_fis.empresa e, norda_nfe.parametros p
where e.codigo_empresa = p.codigo_empresa
and e.codigo_empresa = norda.pkg_norda_get_empresa()
